/*
 * Merges keys, on-screen controls and tilt into one input, where the first source that applies
 * wins.
 */
#include "platform/vehicle/DrivingControls.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Input.h"

namespace {

/// A hand is never quite level.
constexpr float kTiltDeadZone = 0.05f;

float Pedal(bool held) {
    return held ? 1 : 0;
}

float TiltSteering(float tilt) {
    // Starts from 0 at the dead zone's edge, without a jump: a tilt of -0.525 steers by -0.5.
    return std::copysign(InverseLerp(kTiltDeadZone, 1, std::abs(tilt)), tilt);
}

} // namespace

DrivingInput DrivingControls::Read() const {
    // Comes before `suspended`, so an autopilot drives on while the player is shut out.
    if (autopilot)
        return *autopilot;
    if (suspended)
        return {};

    const Input& input = Service<Input>();
    // Left and right held together cancel out, and then the wheel or the tilt decides.
    float steer = Pedal(onScreen.right || input.IsHeld(Key::Right)) -
                  Pedal(onScreen.left || input.IsHeld(Key::Left));
    if (steer == 0 && mode == SteeringMode::Wheel)
        steer = onScreen.wheel;
    if (steer == 0 && mode == SteeringMode::Tilt)
        steer = TiltSteering(input.tilt.value_or(0));

    // A thumb on the nitro button cannot also hold the throttle.
    const bool boost = onScreen.nitro || input.IsHeld(Key::Shift);
    return {.throttle = Pedal(onScreen.throttle || input.IsHeld(Key::Up) || boost),
            .brake = Pedal(onScreen.brake || input.IsHeld(Key::Down)),
            .steer = std::clamp(steer, -1.0f, 1.0f),
            .handbrake = Pedal(onScreen.handbrake || input.IsHeld(Key::Space)),
            .boost = Pedal(boost)};
}
