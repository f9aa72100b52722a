#pragma once

#include "platform/vehicle/DrivingControls.h"
#include "platform/vehicle/VehicleDamage.h"

#include <memory>

class RigidBody;
class WheelCollider;

/// Drives the rigid body of its object as an arcade car. The active player vehicle takes its
/// inputs from `DrivingControls` in `Update`, so a later step of the frame can override them.
class VehicleController : public Component {
public:
    static constexpr float kFullNitro = 100;

    VehicleController();
    ~VehicleController() override;

    float maxSpeed = 135; ///< km/h.
    float maxEngineTorque = 300;
    float stabilityStrength = 0.5f; ///< 0.4 to 1: how tightly and how promptly it turns.
    float tractionStrength = 0.5f;  ///< 0.4 to 1: how little it slides.
    float nitroUseTime = 0.2f;      ///< 0.15 to 1.35: how long a full reserve lasts.
    /// The reserve. It refills slowly by itself, and anything above `kFullNitro` spills.
    float nitro = kFullNitro;

    float throttleInput = 0;
    float brakeInput = 0; ///< A firm press at a standstill reverses; a light one never does.
    float steerInput = 0; ///< From -1 (left) to 1 (right).
    float handbrakeInput = 0;
    float boostInput = 0; ///< Falls to 0 while there is no nitro to burn.

    Vec3 size{1.8f, 1.4f, 4.2f}; ///< Of the body, in metres.
    std::vector<Ref<WheelCollider>> wheels;
    VehicleDamage damage;
    /// The game's own component for this car; the controller never reads it.
    Ref<Component> carComponent;

    /// A vehicle that is not controllable, or whose engine is off, brakes and then stands still.
    bool IsControllable() const { return m_controllable; }
    void SetControllable(bool controllable);
    bool IsEngineRunning() const { return m_engineRunning; }
    void SetEngineRunning(bool running) { m_engineRunning = running; }

    void SetInputs(const DrivingInput& input);
    /// Throttle 0, brake 1, steering 0, handbrake 1.
    void Stop();

    RigidBody& rigidBody() const;
    /// km/h, in any direction.
    float Speed() const;
    /// km/h; negative when it rolls backwards.
    float ForwardSpeed() const;
    bool IsGrounded() const;
    bool IsDrifting() const;
    /// Of the tightest turn it can take at `kmh` without a drift, in metres.
    float TurnRadius(float kmh) const;

    /// From 1.
    int CurrentGear() const;
    bool IsNeutral() const;
    bool IsChangingGear() const;
    bool IsReversing() const;
    /// From 0 (idle) to 1 (the red line).
    float Revs() const;
    /// How hard the engine pulls, from 0 to 1.
    float EngineLoad() const;

    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Parts;

    DrivingInput Demand() const;
    void BurnNitro();
    void NoteSlip(const DrivingInput& demand, float pull);

    std::unique_ptr<Parts> m_parts;
    bool m_controllable = true;
    bool m_engineRunning = true;
    bool m_nitroSpent = false; ///< It ran dry, and the button has not been let go since.
};
