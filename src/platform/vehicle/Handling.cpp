#include "platform/vehicle/Handling.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"

namespace {

constexpr float kStep = Time::kFixedStep;
constexpr float kGripReserve = 1.4f; ///< The tyres hold this much more than full lock asks for.
constexpr float kSlowestDrift = 6;   ///< m/s.
constexpr float kSlowestSteeringAt = 150 / kKmhPerMetreSecond;
constexpr float kTurnInSeconds = 0.3f;
constexpr float kPinnedBelow = 4; ///< m/s.
constexpr float kDriftAngleRate = 4.5f;
constexpr float kTurnAcceleration = 11; ///< rad/s²; a hard hit outdoes it and spins the car.
constexpr float kMostDownforce = 5;     ///< m/s².
constexpr float kClimbingHelp = 0.6f;   ///< The share of a slope that the engine makes up for.
/// How far below the centre of mass the tyres push, which makes the body lean and dive. Metres.
constexpr float kLeanArm = 0.2f;
constexpr float kDiveArm = 0.45f;

float ByStrength(Vec2 range, float strength) {
    return glm::mix(range.x, range.y, std::clamp(strength, 0.0f, 1.25f));
}

} // namespace

/// The body's motion over the ground it stands on.
struct Handling::Motion {
    Motion(const RigidBody& body, const Footing& footing)
        : normal(footing.normal), hold(Clamp01(footing.share * 2)) {
        const Vec3 nose = body.Rotation() * kForward;
        forward = NormalizeOr(nose - normal * glm::dot(nose, normal), nose);
        right = glm::cross(forward, normal);
        ahead = glm::dot(body.Velocity(), forward);
        aside = glm::dot(body.Velocity(), right);
        speed = std::hypot(ahead, aside);
        slip = std::atan2(-aside, std::max(std::abs(ahead), 0.1f));
    }

    Vec3 normal;
    float hold; ///< Two wheels on the ground are enough for full control.
    Vec3 forward;
    Vec3 right;
    float ahead; ///< m/s.
    float aside;
    float speed;
    float slip; ///< Radians by which the nose points right of the course.
};

void Handling::Step(RigidBody& body, Footing footing, const DrivingInput& input,
                    const Drivetrain::Effort& effort, Strengths strengths) {
    Steer(input.steer, glm::length(body.Velocity()));
    m_wallLeft = body.WallNormal() ? 0.15f : m_wallLeft - kStep;
    m_wallNormal = body.WallNormal().value_or(m_wallNormal);

    // A car that hangs on its belly may still wriggle free.
    const Vec3 up = body.Rotation() * kUp;
    if (!footing.IsGrounded() && body.IsTouchingScenery() && !body.WallNormal() && up.y > 0.7f)
        footing = {.share = 0.25f, .normal = up};
    if (!footing.IsGrounded()) {
        m_slide = 0;
        Fly(body);
        return;
    }

    const Motion motion(body, footing);
    UpdateDrift(motion, input);
    m_slide = InverseLerp(2.5f, 6, std::abs(motion.aside)) *
              InverseLerp(0.12f, 0.25f, std::abs(motion.slip));
    const float sidePull = SidePull(motion, strengths);
    const float holdOnSlope = -glm::dot(Physics::kGravity, motion.right);
    const float forwardPull =
        ForwardPull(motion, EasedForTurn(motion, effort), sidePull, strengths.traction);
    const float downforce =
        std::min(m_tuning.downforce * motion.speed * motion.speed, kMostDownforce) * footing.share;

    const float mass = body.Mass() * motion.hold;
    const Vec3 center = body.WorldCenterOfMass();
    body.AddForceAt(motion.right * ((sidePull + holdOnSlope) * mass), center - up * kLeanArm);
    body.AddForceAt(motion.forward * (forwardPull * mass), center - up * kDiveArm);
    body.AddForce(motion.normal * (-downforce * mass));
    const float turnRate = TurnRate(motion, sidePull, strengths.stability);
    Turn(body, motion, AlongWall(motion, turnRate, effort.pull > 0), strengths.stability);
    if (footing.share <= 0.5f && std::abs(glm::dot(up, motion.right)) > 0.2f)
        Right(body, motion.normal);
}

float Handling::TurnRadius(float speed, float stability) const {
    return std::max({m_tuning.tightestRadius, speed / glm::radians(m_tuning.fastestTurn),
                     speed * speed / ByStrength(m_tuning.cornering, stability)});
}

void Handling::Steer(float wanted, float speed) {
    const bool centring = (wanted - m_steering) * m_steering < 0;
    const float pace = m_drift > 0 ? 0 : Clamp01(speed / kSlowestSteeringAt);
    const float rate = centring ? 2 * m_tuning.steerRate.x
                                : glm::mix(m_tuning.steerRate.x, m_tuning.steerRate.y, pace);
    m_steering = MoveTowards(m_steering, wanted, rate * kStep);
    const bool held = std::abs(m_steering) > 0.95f;
    m_turnIn = MoveTowards(m_turnIn, held ? 1 : 0, (held ? 1 : 2) * kStep / kTurnInSeconds);
}

Drivetrain::Effort Handling::EasedForTurn(const Motion& motion, Drivetrain::Effort effort) const {
    const float cornerSpeed = m_tuning.cornerSpeed / kKmhPerMetreSecond;
    const float ease = m_turnIn * InverseLerp(cornerSpeed, cornerSpeed * 1.5f, motion.ahead);
    effort.pull *= 1 - ease;
    effort.braking = std::max(effort.braking, m_tuning.turnBraking * ease);
    return effort;
}

/// The handbrake starts a drift; the throttle and steering into the turn keep it going.
void Handling::UpdateDrift(const Motion& motion, const DrivingInput& input) {
    const bool pulled = input.handbrake > 0.5f && std::abs(input.steer) > 0.1f;
    const bool held = m_drift > 0.5f && input.throttle > 0.3f && input.steer * motion.slip > 0 &&
                      std::abs(input.steer) > 0.3f;
    const bool drifting = (pulled || held) && motion.ahead > kSlowestDrift;
    m_drift = MoveTowards(m_drift, drifting ? 1 : 0, (drifting ? 8 : 2.2f) * kStep);
}

/// In m/s², to the right.
float Handling::SidePull(const Motion& motion, Strengths strengths) const {
    const float cornering = ByStrength(m_tuning.cornering, strengths.stability);
    const float limit = cornering * kGripReserve;
    const float gripping = std::clamp(
        -motion.aside * Damping(ByStrength(m_tuning.grip, strengths.traction), kStep) / kStep,
        -limit, limit);

    const float drifting = std::min(cornering * m_tuning.driftCornering,
                                    motion.speed * glm::radians(m_tuning.fastestTurn)) *
                           std::clamp(motion.slip / glm::radians(m_tuning.driftAngle), -1.2f, 1.2f);
    return glm::mix(gripping, drifting, m_drift);
}

/// In m/s².
float Handling::ForwardPull(const Motion& motion, const Drivetrain::Effort& effort, float sidePull,
                            float traction) const {
    const float slope = glm::dot(Physics::kGravity, motion.forward);
    const float launch =
        glm::mix(0.8f + 0.2f * Clamp01(traction), 1.0f, Clamp01(motion.speed / 12));
    float pull = effort.pull * launch;
    if (effort.pull * slope < 0)
        pull -= slope * kClimbingHelp;

    // Most of the speed that a turn scrubs off is handed back, unless the car is truly sideways.
    const float kept = (0.8f + 0.17f * Clamp01(traction)) *
                       InverseLerp(glm::radians(65.0f), glm::radians(45.0f), std::abs(motion.slip));
    pull += kept * std::max(sidePull * std::tan(motion.slip), 0.0f) * glm::sign(motion.ahead);

    const float toStandstill = -(motion.ahead / kStep + slope + pull);
    return pull + std::clamp(toStandstill, -effort.braking, effort.braking);
}

/// In radians a second, to the right.
float Handling::TurnRate(const Motion& motion, float sidePull, float stability) const {
    const float gripping = m_steering * motion.ahead / TurnRadius(motion.speed, stability);
    const float course = sidePull / std::max(motion.ahead, kSlowestDrift);
    const float wantedSlip = m_steering * glm::radians(m_tuning.driftAngle);
    const float drifting = course + (wantedSlip - motion.slip) * kDriftAngleRate;
    return glm::mix(gripping, drifting, m_drift);
}

/// Turns the nose along a wall that is met at a slant, so that the car slides instead of stopping.
/// A car that is pinned by its own throttle swings free, the way it is steered if it is head-on.
float Handling::AlongWall(const Motion& motion, float turnRate, bool pushing) const {
    const float direction = motion.ahead < -1 ? -1 : 1;
    const float into = -glm::dot(motion.forward * direction, m_wallNormal);
    if (m_wallLeft <= 0 || into <= 0)
        return turnRate;
    const float away = glm::sign(glm::dot(m_wallNormal, motion.right)) * direction;
    if (pushing && motion.speed < kPinnedBelow && into > 0.3f)
        return glm::radians(m_tuning.pivotRate) * (into > 0.7f && m_steering != 0 ? m_steering
                                                   : into < 0.97f                 ? away
                                                                                  : 0);
    return into > 0.85f ? turnRate
                        : away * std::max(turnRate * away, std::min(into * 7, motion.speed * 0.4f));
}

void Handling::Turn(RigidBody& body, const Motion& motion, float turnRate, float stability) const {
    const Vec3 spin = body.AngularVelocity();
    const float gap = -turnRate - glm::dot(spin, motion.normal);
    const float limit = kTurnAcceleration * kStep;
    const float change =
        std::clamp(gap * Damping(ByStrength(m_tuning.response, stability), kStep), -limit, limit);
    body.SetAngularVelocity(spin + motion.normal * (change * motion.hold));
}

void Handling::Fly(RigidBody& body) const {
    // The nose follows the arc of a jump a little.
    const Vec3 velocity = body.Velocity();
    const Vec3 course = NormalizeOr({velocity.x, 0, velocity.z}, {});
    const float climb = velocity.y / std::max(glm::dot(velocity, course), 10.0f);
    Right(body, glm::normalize(kUp - course * std::clamp(climb * 0.7f, -0.15f, 0.6f)));

    Vec3 spin = body.AngularVelocity();
    spin.y = glm::mix(spin.y, -m_steering * glm::radians(m_tuning.airTurn), Damping(4, kStep));
    body.SetAngularVelocity(spin);
}

void Handling::Right(RigidBody& body, Vec3 wantedUp) const {
    const Vec3 up = body.Rotation() * kUp;
    const Vec3 axis = NormalizeOr(glm::cross(up, wantedUp), body.Rotation() * kForward);
    const float tilt = std::acos(std::clamp(glm::dot(up, wantedUp), -1.0f, 1.0f));
    const Vec3 spin = body.AngularVelocity();
    const Vec3 turning = wantedUp * glm::dot(spin, wantedUp);
    const Vec3 righting = axis * (std::min(tilt, 1.5f) * m_tuning.righting);
    body.SetAngularVelocity(turning + glm::mix(spin - turning, righting, Damping(7, kStep)));
}
