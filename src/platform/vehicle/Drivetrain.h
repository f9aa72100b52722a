#pragma once

#include "platform/vehicle/DrivingControls.h"
#include "platform/vehicle/VehicleTuning.h"

/// The engine, the automatic gearbox and the brakes: turns the pedals into pull and braking.
class Drivetrain {
public:
    struct Situation {
        float speed = 0;    ///< m/s; negative backwards.
        float maxSpeed = 0; ///< m/s.
        float torque = 0;
        bool grounded = true;
    };

    /// In m/s².
    struct Effort {
        float pull = 0;    ///< Negative backwards.
        float braking = 0; ///< Against the motion, whichever way that is.
    };

    explicit Drivetrain(const VehicleTuning& tuning) : m_tuning(tuning) {}

    /// Advances by one physics step.
    Effort Step(const DrivingInput& input, const Situation& situation);

    int Gear() const { return m_gear + 1; }
    bool IsShifting() const { return m_shiftLeft > 0; }
    bool IsReversing() const { return m_reversing; }
    float Revs() const { return m_revs; }
    float Load() const { return m_load; }

private:
    void ChooseDirection(const DrivingInput& input, float speed);
    void ChooseGear(float kmh);
    float Pull(float boost, float speed, float topSpeed, float torque) const;
    void Rev(float gas, float kmh, bool grounded);

    const VehicleTuning& m_tuning;
    int m_gear = 0;
    bool m_reversing = false;
    float m_shiftLeft = 0;
    float m_revs = 0;
    float m_load = 0;
};
