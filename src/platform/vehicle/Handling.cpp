/*
 * Drives the car's body for one physics step: forces for the side pull, the forward pull and the
 * downforce, and a spin that is set directly. `Step` updates the steering first, then either lets
 * the car fly or measures its motion over the ground and derives the pulls and the turn rate from
 * that. `m_drift` blends gripping with drifting, from 0 to 1, in both the side pull and the turn
 * rate. Steering, drift and the last wall outlive the step, so the order of the calls matters.
 */
#include "platform/vehicle/Handling.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"

namespace {

constexpr float kStep = Time::kFixedStep;

} // namespace

/// The body's motion over the ground it stands on.
struct Handling::Motion {
    Motion(const RigidBody& body, const Footing& footing)
        : normal(footing.normal), hold(Clamp01(footing.share * 2)) {
        const Vec3 nose = body.Rotation() * kForward;
        // Lays the nose flat on the ground, so that speeds and pulls run along a slope instead of
        // into it; the plain nose stands in if it points straight along the normal.
        forward = NormalizeOr(nose - normal * glm::dot(nose, normal), nose);
        right = glm::cross(forward, normal);
        ahead = glm::dot(body.Velocity(), forward);
        aside = glm::dot(body.Velocity(), right);
        speed = std::hypot(ahead, aside);
        // Sliding left gives a positive slip: 10 m/s ahead and 10 to the left make 45 degrees. The
        // floor of 0.1 keeps the angle below 90 degrees, which `ForwardPull` needs for its
        // tangent, and calms it near a standstill.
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

float Handling::ByStrength(Vec2 range, float strength) const {
    // A strength above 1 goes on past the end of the range, as far as `strongest` lets it: 1.25 in
    // a range from 8 to 12 gives 13.
    return glm::mix(range.x, range.y, std::clamp(strength, 0.0f, m_tuning.strongest));
}

void Handling::Step(RigidBody& body, Footing footing, const DrivingInput& input,
                    const Drivetrain::Effort& effort, Strengths strengths) {
    Steer(input.steer, glm::length(body.Velocity()));
    // The wall goes on guiding the car for a while after the contact ends, by the last normal
    // seen, so a car that bounces along it is not let go between touches.
    m_wallLeft = body.WallNormal() ? m_tuning.wall.guideSeconds : m_wallLeft - kStep;
    m_wallNormal = body.WallNormal().value_or(m_wallNormal);

    // A car that hangs on its belly may still wriggle free.
    const Vec3 up = body.Rotation() * kUp;
    const auto& upright = m_tuning.upright;
    if (!footing.IsGrounded() && body.IsTouchingScenery() && !body.WallNormal() &&
        up.y > upright.bellyUp)
        footing = {.share = upright.bellyFooting, .normal = up};
    // The drift is neither fed nor faded in the air, so a car that jumps while it drifts lands
    // with the same share of drift.
    if (!footing.IsGrounded()) {
        m_slide = 0;
        Fly(body);
        return;
    }

    const Motion motion(body, footing);
    UpdateDrift(motion, input);
    const auto& drift = m_tuning.drift;
    m_slide = InverseLerp(drift.slideAside.x, drift.slideAside.y, std::abs(motion.aside)) *
              InverseLerp(drift.slideSlip.x, drift.slideSlip.y, std::abs(motion.slip));
    const float sidePull = SidePull(motion, strengths);
    const float holdOnSlope = -glm::dot(Physics::kGravity, motion.right);
    const float forwardPull =
        ForwardPull(motion, EasedForTurn(motion, effort), sidePull, strengths.traction);
    const float downforce =
        std::min(m_tuning.downforce * motion.speed * motion.speed, m_tuning.mostDownforce) *
        footing.share;

    // The pulls are accelerations, so the mass turns them into forces; with a footing of a
    // quarter, the car gets half of them.
    const float mass = body.Mass() * motion.hold;
    const Vec3 center = body.WorldCenterOfMass();
    // Acting below the centre of mass, the side pull makes the body lean out of the turn, and the
    // forward pull lifts the nose under power and dips it under braking.
    body.AddForceAt(motion.right * ((sidePull + holdOnSlope) * mass),
                    center - up * m_tuning.leanArm);
    body.AddForceAt(motion.forward * (forwardPull * mass), center - up * m_tuning.diveArm);
    body.AddForce(motion.normal * (-downforce * mass));
    const float turnRate = TurnRate(motion, sidePull, strengths.stability);
    Turn(body, motion, AlongWall(motion, turnRate, effort.pull > 0), strengths.stability);
    // Comes after `Turn` because `Right` keeps the spin about the normal, and with it the turn
    // that has just been set.
    if (footing.share <= upright.footing && std::abs(glm::dot(up, motion.right)) > upright.roll)
        Right(body, motion.normal);
}

float Handling::TurnRadius(float speed, float stability) const {
    // The largest limit wins: at 20 m/s, a cornering of 10 m/s² asks for 400 / 10 = 40 m, while a
    // fastest turn of 90 degrees a second would allow about 13.
    return std::max({m_tuning.tightestRadius, speed / glm::radians(m_tuning.fastestTurn),
                     speed * speed / ByStrength(m_tuning.cornering, stability)});
}

void Handling::Steer(float wanted, float speed) {
    const auto& steering = m_tuning.steering;
    // Also true on the way to the opposite lock, until the steering passes the middle: from 0.5
    // towards -1 the product is -0.75.
    const bool centring = (wanted - m_steering) * m_steering < 0;
    const float pace =
        m_drift > 0 ? 0 : Clamp01(speed / (steering.fullRateAt / kKmhPerMetreSecond));
    const float rate = centring ? steering.centring * m_tuning.steerRate.x
                                : glm::mix(m_tuning.steerRate.x, m_tuning.steerRate.y, pace);
    m_steering = MoveTowards(m_steering, wanted, rate * kStep);
    const bool held = std::abs(m_steering) > steering.fullLock;
    m_turnIn = MoveTowards(m_turnIn, held ? 1 : 0,
                           (held ? 1 : steering.turnOut) * kStep / steering.turnInSeconds);
}

Drivetrain::Effort Handling::EasedForTurn(const Motion& motion, Drivetrain::Effort effort) const {
    const float cornerSpeed = m_tuning.cornerSpeed / kKmhPerMetreSecond;
    // Only a lock held for a while slows the car, and only above the corner speed. If that is 20
    // m/s and the full effect comes at 30, a car at 25 with `m_turnIn` at 1 loses half its pull.
    const float ease =
        m_turnIn *
        InverseLerp(cornerSpeed, cornerSpeed * m_tuning.steering.brakingFrom, motion.ahead);
    effort.pull *= 1 - ease;
    effort.braking = std::max(effort.braking, m_tuning.turnBraking * ease);
    return effort;
}

/// The handbrake starts a drift; the throttle and steering into the turn keep it going.
void Handling::UpdateDrift(const Motion& motion, const DrivingInput& input) {
    const auto& drift = m_tuning.drift;
    const bool pulled = input.handbrake > 0.5f && std::abs(input.steer) > drift.steer.x;
    // The drift has to be more than half built up before the throttle can hold it, so a brief tap
    // on the handbrake fades away.
    const bool held = m_drift > 0.5f && input.throttle > drift.throttle &&
                      input.steer * motion.slip > 0 && std::abs(input.steer) > drift.steer.y;
    const bool drifting = (pulled || held) && motion.ahead > drift.slowest;
    m_drift = MoveTowards(m_drift, drifting ? 1 : 0, (drifting ? drift.onset : drift.fade) * kStep);
}

/// In m/s², to the right.
float Handling::SidePull(const Motion& motion, Strengths strengths) const {
    const float cornering = ByStrength(m_tuning.cornering, strengths.stability);
    const float limit = cornering * m_tuning.gripReserve;
    // Takes away a share of the sideways speed in each step. Beyond the limit the tyres give no
    // more, and the car slides on.
    const float gripping = std::clamp(
        -motion.aside * Damping(ByStrength(m_tuning.grip, strengths.traction), kStep) / kStep,
        -limit, limit);

    // Pulls towards the side where the nose points, in proportion to the slip. The speed times the
    // fastest turn bounds it, so that a slow car's course does not whip round.
    const float drifting = std::min(cornering * m_tuning.driftCornering,
                                    motion.speed * glm::radians(m_tuning.fastestTurn)) *
                           std::clamp(motion.slip / glm::radians(m_tuning.driftAngle),
                                      -m_tuning.drift.overshoot, m_tuning.drift.overshoot);
    return glm::mix(gripping, drifting, m_drift);
}

/// In m/s².
float Handling::ForwardPull(const Motion& motion, const Drivetrain::Effort& effort, float sidePull,
                            float traction) const {
    const auto& tuning = m_tuning.traction;
    const float slope = glm::dot(Physics::kGravity, motion.forward);
    const float launch = glm::mix(tuning.launch + tuning.launchPerTraction * Clamp01(traction),
                                  1.0f, Clamp01(motion.speed / tuning.launchSpeed));
    float pull = effort.pull * launch;
    if (effort.pull * slope < 0)
        pull -= slope * m_tuning.climbingHelp;

    // Most of the speed that a turn scrubs off is handed back, unless the car is truly sideways.
    const float kept = (tuning.kept + tuning.keptPerTraction * Clamp01(traction)) *
                       InverseLerp(glm::radians(tuning.keptSlip.x), glm::radians(tuning.keptSlip.y),
                                   std::abs(motion.slip));
    // The side pull acts square to the nose, so with slip it also works against the motion; its
    // product with the tangent is the forward pull that makes up for that. A side pull of 8 at 20
    // degrees costs about 2.9 m/s².
    pull += kept * std::max(sidePull * std::tan(motion.slip), 0.0f) * glm::sign(motion.ahead);

    // Brakes take off no more than what stops the car within this step, so they cannot push it
    // backwards. At rest on a slope that pulls by -3, with brakes good for 8, they give exactly 3
    // and hold it.
    const float toStandstill = -(motion.ahead / kStep + slope + pull);
    return pull + std::clamp(toStandstill, -effort.braking, effort.braking);
}

/// In radians a second, to the right.
float Handling::TurnRate(const Motion& motion, float sidePull, float stability) const {
    const float gripping = m_steering * motion.ahead / TurnRadius(motion.speed, stability);
    const float course = sidePull / std::max(motion.ahead, m_tuning.drift.slowest);
    // While drifting, the steering asks for an angle of the nose to the course rather than for a
    // radius; the turn rate follows the curving course and closes the gap to that angle.
    const float wantedSlip = m_steering * glm::radians(m_tuning.driftAngle);
    const float drifting = course + (wantedSlip - motion.slip) * m_tuning.drift.angleRate;
    return glm::mix(gripping, drifting, m_drift);
}

/// Turns the nose along a wall that is met at a slant, so that the car slides instead of stopping.
/// A car that is pinned by its own throttle swings free, the way it is steered if it is head-on.
float Handling::AlongWall(const Motion& motion, float turnRate, bool pushing) const {
    const auto& wall = m_tuning.wall;
    const float direction = motion.ahead < wall.reverseBelow ? -1 : 1;
    // 1 when the leading end, nose or tail, points straight at the wall, 0 when the car runs along
    // it, and negative when it heads away.
    const float into = -glm::dot(motion.forward * direction, m_wallNormal);
    if (m_wallLeft <= 0 || into <= 0)
        return turnRate;
    const float away = glm::sign(glm::dot(m_wallNormal, motion.right)) * direction;
    // Without steering, a nearly head-on car gets no turn at all, since neither side is clearly
    // the way out.
    if (pushing && motion.speed < wall.pinnedBelow && into > wall.pinnedInto)
        return glm::radians(m_tuning.pivotRate) * (into > wall.steeredInto && m_steering != 0
                                                       ? m_steering
                                                   : into < wall.headOn ? away
                                                                        : 0);
    const float slide = std::min(into * wall.slidePerInto, motion.speed * wall.slidePerSpeed);
    // `away` is applied twice to compare in the direction off the wall and then restore the sign:
    // with -1, a turn rate of 0.2 and a slide of 0.5 give -0.5. Steering that already turns away
    // faster is kept.
    return into > wall.glancing ? turnRate : away * std::max(turnRate * away, slide);
}

void Handling::Turn(RigidBody& body, const Motion& motion, float turnRate, float stability) const {
    const Vec3 spin = body.AngularVelocity();
    // Turn rates count to the right, but a positive spin about the normal goes left, hence the
    // minus.
    const float gap = -turnRate - glm::dot(spin, motion.normal);
    const float limit = m_tuning.turnAcceleration * kStep;
    const float change =
        std::clamp(gap * Damping(ByStrength(m_tuning.response, stability), kStep), -limit, limit);
    body.SetAngularVelocity(spin + motion.normal * (change * motion.hold));
}

void Handling::Fly(RigidBody& body) const {
    // The nose follows the arc of a jump a little.
    const auto& air = m_tuning.air;
    const Vec3 velocity = body.Velocity();
    // A car that falls straight down has no course; the zero vector then leaves plain up as the
    // wanted direction.
    const Vec3 course = NormalizeOr({velocity.x, 0, velocity.z}, {});
    const float climb = velocity.y / std::max(glm::dot(velocity, course), air.slowestArc);
    Right(body, glm::normalize(kUp - course * std::clamp(climb * air.arcFollow, air.arcClimb.x,
                                                         air.arcClimb.y)));

    // Read again after `Right`, which has just changed the spin; an older copy would undo the
    // levelling.
    Vec3 spin = body.AngularVelocity();
    spin.y = glm::mix(spin.y, -m_steering * glm::radians(m_tuning.airTurn),
                      Damping(air.turnFollow, kStep));
    body.SetAngularVelocity(spin);
}

void Handling::Right(RigidBody& body, Vec3 wantedUp) const {
    const Vec3 up = body.Rotation() * kUp;
    // The cross product vanishes when the car is upright or exactly on its roof; the nose then
    // serves as the axis, so that an overturned car rolls over sideways.
    const Vec3 axis = NormalizeOr(glm::cross(up, wantedUp), body.Rotation() * kForward);
    const float tilt = std::acos(std::clamp(glm::dot(up, wantedUp), -1.0f, 1.0f));
    const Vec3 spin = body.AngularVelocity();
    const Vec3 turning = wantedUp * glm::dot(spin, wantedUp);
    const Vec3 righting = axis * (std::min(tilt, m_tuning.upright.mostTilt) * m_tuning.righting);
    body.SetAngularVelocity(
        turning + glm::mix(spin - turning, righting, Damping(m_tuning.upright.follow, kStep)));
}
