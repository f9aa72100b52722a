/*
 * Works out the pull and the braking for one physics step from the pedals and the car's speed. The
 * direction is settled first, since the meaning of the pedals, the sign of the speed, the gear and
 * the top speed depend on it. Gear, shift time, revs and load carry over from step to step.
 */
#include "platform/vehicle/Drivetrain.h"

#include "platform/scene/Time.h"

namespace {

constexpr float kFirmPress = 0.5f;
constexpr float kStandstill = 0.7f;  ///< m/s.
constexpr float kDownshiftAt = 0.8f; ///< Of the top speed of the gear below.
constexpr float kPullWhileShifting = 0.45f;

/// Speed gained from a slope, an arrow or nitro bleeds off gently, so that it can be enjoyed.
float OverspeedDrag(float excess) {
    // The second limit keeps one step from braking the car below its top speed. An excess of 10
    // m/s gives 1.8 m/s².
    return excess > 0 ? std::min(1 + 0.08f * excess, excess / Time::kFixedStep) : 0;
}

} // namespace

Drivetrain::Effort Drivetrain::Step(const DrivingInput& input, const Situation& situation) {
    const auto& engine = m_tuning.engine;
    ChooseDirection(input, situation.speed);
    const float speed = m_reversing ? -situation.speed : situation.speed;
    if (situation.grounded)
        ChooseGear(m_reversing ? 0 : speed * kKmhPerMetreSecond);
    m_shiftLeft -= Time::kFixedStep;

    // In reverse the pedals swap, except that a light brake, or one with the handbrake, still
    // brakes.
    const bool backing = m_reversing && input.brake > kFirmPress && input.handbrake < kFirmPress;
    // Once the car is reversing, the throttle works as a brake, and `gas` below comes out as 0
    // while it is fully pressed.
    const float brake = backing       ? 0
                        : m_reversing ? std::max(input.throttle, input.brake)
                                      : input.brake;
    const float gas = backing ? input.brake : input.throttle * (1 - brake);
    const float topSpeed =
        m_reversing ? engine.reverseTopSpeed / kKmhPerMetreSecond : situation.maxSpeed;
    const float pull = gas * Pull(m_reversing ? 0 : input.boost, speed, topSpeed, situation.torque);
    Rev(gas, std::abs(speed) * kKmhPerMetreSecond, situation.grounded);

    return {.pull = m_reversing ? -pull : pull,
            .braking = brake * engine.brake + (1 - gas) * engine.rollingDrag +
                       input.handbrake * engine.handbrake * (1 - 0.4f * gas) +
                       OverspeedDrag(speed - topSpeed)};
}

void Drivetrain::ChooseDirection(const DrivingInput& input, float speed) {
    const bool asksBack =
        input.brake > kFirmPress && input.throttle == 0 && input.handbrake < kFirmPress;
    // Between the two thresholds lies a band that stops flicker: a car that rolls back at 3 m/s
    // stays in reverse after the brake is let go, until it is slower than 0.7 m/s.
    if (asksBack && speed < kStandstill)
        m_reversing = true;
    else if (speed > -kStandstill)
        m_reversing = false;
}

void Drivetrain::ChooseGear(float kmh) {
    const std::vector<float>& tops = m_tuning.engine.gearTopSpeeds;
    // Changes one gear a step at most. If a gear ends at 50 km/h, the box shifts up above 50 and
    // back down below 40, so it does not hunt between the two; only the shift up interrupts the
    // pull.
    if (m_gear + 1 < std::ssize(tops) && kmh > tops[m_gear]) {
        ++m_gear;
        m_shiftLeft = m_tuning.engine.shiftSeconds;
    } else if (m_gear > 0 && kmh < tops[m_gear - 1] * kDownshiftAt) {
        --m_gear;
    }
}

float Drivetrain::Pull(float boost, float speed, float topSpeed, float torque) const {
    const auto& engine = m_tuning.engine;
    const float share = InverseLerp(0, topSpeed, speed);
    const float pull = (engine.basePull + engine.pullPerTorque * torque) *
                       (1 - engine.fadeAtTopSpeed * share * share) *
                       (IsShifting() ? kPullWhileShifting : 1);
    // The pull that would reach the top speed within this step; it caps the nitro too, and is 0
    // from the top speed on.
    const float room = std::max(topSpeed - speed, 0.0f) / Time::kFixedStep;
    return std::min(pull + boost * m_tuning.nitro.pull, room);
}

void Drivetrain::Rev(float gas, float kmh, bool grounded) {
    const auto& engine = m_tuning.engine;
    const float top = m_reversing ? engine.reverseTopSpeed : engine.gearTopSpeeds[m_gear];
    // A quarter of the gas is the least that the revs follow on the ground, so the engine answers
    // the pedal at a standstill.
    const float geared = std::max(Clamp01(kmh / top), 0.25f * gas);
    m_revs = glm::mix(m_revs, grounded ? geared : std::max(gas, 0.2f),
                      Damping(grounded ? 14 : 3, Time::kFixedStep));
    m_load = glm::mix(m_load, IsShifting() ? 0 : gas, Damping(15, Time::kFixedStep));
}
