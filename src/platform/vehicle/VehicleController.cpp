/*
 * Runs a vehicle by passing its inputs through nitro, suspension, drivetrain and handling once per
 * physics step. Inputs are stored as they come and turned into a bounded demand only inside the
 * step. The order matters: nitro may cancel the boost before the demand is read, and the
 * suspension's footing feeds both the drivetrain and the handling. Tyre slip is noted last, for
 * the sound and road effects to read. The drawn wheels are posed separately in each frame.
 */
#include "platform/vehicle/VehicleController.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/Handling.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "platform/vehicle/WheelCollider.h"

#include <algorithm>

namespace {

constexpr DrivingInput kStopped{.brake = 1, .handbrake = 1};
constexpr float kFastest = 110;    ///< m/s; no run of speed arrows takes it further.
constexpr float kLockDegrees = 30; ///< As the front wheels are drawn.

} // namespace

// The tuning has to stay the first member: members are built in order of declaration, the two
// below it are built from it, and the handling keeps a reference into it.
struct VehicleController::Parts {
    std::shared_ptr<const VehicleTuning> tuning = VehicleTuning::Shared();
    Drivetrain drivetrain{*tuning};
    Handling handling{tuning->handling};
    // Counts as standing on all wheels until the first physics step has measured it.
    Footing footing{.share = 1};
    Ref<RigidBody> body;
};

VehicleController::VehicleController() : m_parts(std::make_unique<Parts>()) {}

// Defined here because the unique pointer needs the complete Parts to delete it.
VehicleController::~VehicleController() = default;

void VehicleController::OnEnable() {
    // Fresh parts drop the gear, steering, drift and cached body left from an earlier use.
    m_parts = std::make_unique<Parts>();
}

void VehicleController::OnDisable() {
    for (const auto& wheel : wheels)
        if (wheel)
            wheel->contact = {};
}

void VehicleController::SetControllable(bool controllable) {
    // Inputs are cleared only when the value changes, so repeating the same call leaves them
    // alone.
    if (controllable != std::exchange(m_controllable, controllable))
        SetInputs({});
}

void VehicleController::SetInputs(const DrivingInput& input) {
    throttleInput = input.throttle;
    brakeInput = input.brake;
    steerInput = input.steer;
    handbrakeInput = input.handbrake;
    // Once the nitro has run dry, the boost stays off until an input without boost arrives.
    // Holding the button while the reserve refills does not start it again.
    m_nitroSpent = m_nitroSpent && input.boost > 0;
    boostInput = m_nitroSpent || !m_engineRunning ? 0 : input.boost;
}

void VehicleController::Stop() {
    throttleInput = kStopped.throttle;
    brakeInput = kStopped.brake;
    steerInput = kStopped.steer;
    handbrakeInput = kStopped.handbrake;
}

RigidBody& VehicleController::rigidBody() const {
    // Looked up on first use and kept until the parts are replaced.
    if (!m_parts->body)
        m_parts->body = gameObject().Get<RigidBody>();
    return *m_parts->body;
}

float VehicleController::Speed() const {
    // A parked car never comes to a perfect rest on its springs.
    const float kmh = glm::length(rigidBody().Velocity()) * kKmhPerMetreSecond;
    return kmh < 0.05f ? 0 : kmh;
}

float VehicleController::ForwardSpeed() const {
    const RigidBody& body = rigidBody();
    // Negative when rolling backwards, unlike Speed, which also counts sideways and vertical
    // motion.
    return glm::dot(body.Velocity(), body.Rotation() * kForward) * kKmhPerMetreSecond;
}

bool VehicleController::IsGrounded() const {
    // A car lying on its roof has no wheel down but still counts as grounded through its body.
    return m_parts->footing.IsGrounded() || rigidBody().IsTouchingScenery();
}

bool VehicleController::IsDrifting() const {
    return m_parts->handling.IsDrifting();
}

float VehicleController::TurnRadius(float kmh) const {
    return m_parts->handling.TurnRadius(kmh / kKmhPerMetreSecond, stabilityStrength);
}

int VehicleController::CurrentGear() const {
    return m_parts->drivetrain.Gear();
}

bool VehicleController::IsNeutral() const {
    return !m_engineRunning || (Speed() < 1 && EngineLoad() < 0.1f);
}

bool VehicleController::IsChangingGear() const {
    return m_parts->drivetrain.IsShifting();
}

bool VehicleController::IsReversing() const {
    return m_parts->drivetrain.IsReversing();
}

float VehicleController::Revs() const {
    return m_parts->drivetrain.Revs();
}

float VehicleController::EngineLoad() const {
    return m_parts->drivetrain.Load();
}

void VehicleController::Update() {
    // Other vehicles keep whatever SetInputs last gave them.
    if (m_controllable && Service<VehicleRegistry>().activePlayerVehicle == this)
        SetInputs(Service<DrivingControls>().Read());

    // The front wheels are drawn pointing along the course in a drift, as a driver would hold them.
    const float kmh = ForwardSpeed();
    // 30 degrees at rest or in reverse, 21 at 60 km/h and 12 from 120 km/h.
    const float lock = kLockDegrees * glm::mix(1.0f, 0.4f, Clamp01(kmh / 120));
    // Without slide the wheels follow the steering, at 0.5 they point straight ahead, and at 1
    // they are fully reversed.
    const float counter = glm::mix(1.0f, -1.0f, m_parts->handling.Slide());
    const float rolled = kmh / kKmhPerMetreSecond * Time::Delta();
    for (const auto& wheel : wheels) {
        const bool locked = !wheel->steers && handbrakeInput > 0.5f;
        wheel->Pose(locked ? 0 : rolled, m_parts->handling.Steering() * lock * counter);
    }
}

void VehicleController::FixedUpdate() {
    RigidBody& body = rigidBody();
    // A kinematic body is moved by something else, so nitro, contacts and gears also stand still.
    if (body.IsKinematic())
        return;
    // Scaling the whole vector keeps the direction of travel.
    if (const float speed = glm::length(body.Velocity()); speed > kFastest)
        body.SetVelocity(body.Velocity() * (kFastest / speed));

    Parts& parts = *m_parts;
    BurnNitro();
    const DrivingInput demand = Demand();
    parts.footing = CarryOnWheels(body, wheels, parts.tuning->suspension);
    const Drivetrain::Effort effort =
        parts.drivetrain.Step(demand, {.speed = ForwardSpeed() / kKmhPerMetreSecond,
                                       .maxSpeed = maxSpeed / kKmhPerMetreSecond,
                                       .torque = maxEngineTorque,
                                       .grounded = parts.footing.IsGrounded()});
    // Also true for an empty list. Without wheels there is no steering or pull, though the
    // drivetrain has already stepped, so its revs and load stay current.
    if (std::ranges::all_of(wheels, [](const auto& wheel) { return wheel->detached; }))
        return;
    parts.handling.Step(body, parts.footing, demand, effort, {stabilityStrength, tractionStrength});
    NoteSlip(demand, effort.pull);
}

DrivingInput VehicleController::Demand() const {
    // The stored inputs are ignored here, and the car is held by both brakes.
    if (!m_controllable || !m_engineRunning)
        return kStopped;
    // Bounded here and not in SetInputs, so the input fields themselves may hold values out of
    // range.
    return {Clamp01(throttleInput), Clamp01(brakeInput), std::clamp(steerInput, -1.0f, 1.0f),
            Clamp01(handbrakeInput), Clamp01(boostInput)};
}

void VehicleController::BurnNitro() {
    const VehicleTuning::Nitro& tuning = m_parts->tuning->nitro;
    // The sign sets the direction: a negative time drains the reserve and a positive one refills
    // it. A full reserve lasts that many seconds.
    const float seconds = boostInput > 0
                              ? -(tuning.baseSeconds + tuning.secondsPerUseTime * nitroUseTime)
                              : tuning.refillSeconds;
    nitro = std::clamp(nitro + kFullNitro * Time::kFixedStep / seconds, 0.0f, kFullNitro);
    // The exact comparison works because the clamp above lands on 0 itself.
    if (nitro == 0) {
        boostInput = 0;
        m_nitroSpent = true;
    }
}

void VehicleController::NoteSlip(const DrivingInput& demand, float pull) {
    const float kmh = std::abs(ForwardSpeed());
    const float moving = InverseLerp(5, 30, kmh);
    // Starts at 0.7 of the pedal. A full stamp at 30 km/h gives 0.55, which RoadEffects draws as a
    // mark of strength 0.7.
    const float braking = IsReversing() ? 0 : InverseLerp(0.7f, 1, demand.brake) * moving * 0.55f;
    // The second range runs backwards, from 1 at 10 km/h down to 0 at 35. At 10 km/h a pull of 9
    // gives 1 with a traction of 0.5, but about 0.51 with a traction of 1.
    const float wheelspin =
        InverseLerp(3.5f, 9, pull * (1.3f - 0.6f * tractionStrength)) * InverseLerp(35, 10, kmh);
    const float slide = m_parts->handling.Slide();

    // The steered wheels take under half of the slide and nothing from wheelspin or the handbrake.
    const float front = std::max(braking, slide * 0.45f);
    const float rear = std::max({braking, slide, wheelspin, demand.handbrake * moving});
    for (const auto& wheel : wheels)
        wheel->contact.slip = !wheel->contact.grounded ? 0 : wheel->steers ? front : rear;
}
