#pragma once

#include "platform/vehicle/Drivetrain.h"
#include "platform/vehicle/Suspension.h"

/// Steers and grips for a vehicle as a whole rather than tyre by tyre. The steering asks for a rate
/// of turn, or in a drift for an angle, and gets it: the car can be knocked off its line, but it
/// cannot be spun or rolled by its own driver. It is made for buttons that are either on or off: a
/// tap changes lane, and a press that is held also slows the car until the corner fits.
class Handling {
public:
    struct Strengths {
        float stability = 0.5f;
        float traction = 0.5f;
    };

    explicit Handling(const VehicleTuning::Handling& tuning) : m_tuning(tuning) {}

    /// Acts on the body for one physics step.
    void Step(RigidBody& body, Footing footing, const DrivingInput& input,
              const Drivetrain::Effort& effort, Strengths strengths);

    /// Where the steering has got to, from -1 to 1.
    float Steering() const { return m_steering; }
    bool IsDrifting() const { return m_drift > 0.5f && m_slide > 0.3f; }
    /// How hard the tyres scrub sideways, from 0 to 1.
    float Slide() const { return m_slide; }
    /// Of the tightest turn without a drift, in metres, at `speed` in m/s.
    float TurnRadius(float speed, float stability) const;

private:
    struct Motion;

    /// The value of a pair of the tuning at this strength of an upgrade.
    float ByStrength(Vec2 range, float strength) const;
    void Steer(float wanted, float speed);
    Drivetrain::Effort EasedForTurn(const Motion& motion, Drivetrain::Effort effort) const;
    void UpdateDrift(const Motion& motion, const DrivingInput& input);
    float SidePull(const Motion& motion, Strengths strengths) const;
    float ForwardPull(const Motion& motion, const Drivetrain::Effort& effort, float sidePull,
                      float traction) const;
    float TurnRate(const Motion& motion, float sidePull, float stability) const;
    float AlongWall(const Motion& motion, float turnRate, bool pushing) const;
    void Turn(RigidBody& body, const Motion& motion, float turnRate, float stability) const;
    void Fly(RigidBody& body) const;
    void Right(RigidBody& body, Vec3 wantedUp) const;

    const VehicleTuning::Handling& m_tuning;
    float m_steering = 0;
    float m_turnIn = 0; ///< Rises from 0 to 1 while full lock is held.
    float m_drift = 0;  ///< From 0 (gripping) to 1.
    float m_slide = 0;
    Vec3 m_wallNormal{0};
    float m_wallLeft = 0; ///< Seconds for which the last wall still guides the nose.
};
