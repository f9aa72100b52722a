#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>

class Body;

/// Lets physics move its object, with the shape of the colliders at and below it. It can be added
/// and destroyed at any time. The transform is drawn between physics steps; writing to it
/// teleports the body. Vectors are in world space, and units are kg, m, s and radians.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float Mass() const;
    void SetMass(float mass);
    /// A kinematic body follows its transform and is pushed by nothing.
    bool IsKinematic() const;
    void SetKinematic(bool kinematic);
    /// When off, it touches nothing and sets off no trigger.
    void SetDetectCollisions(bool detect);
    /// A gliding body feels no gravity and passes through scenery and other gliding bodies.
    void SetGliding(bool gliding);
    /// Keeps it exactly where it stands, with no contact with the ground to report, until another
    /// body hits it.
    void RestUntilHit();
    /// From 0 (ice) to 1.
    void SetFriction(float friction);
    /// The shares of speed and of spin that it loses each second.
    void SetDamping(float linear, float angular);
    /// In the object's own space. Without it, the middle of the colliders is used.
    void SetCenterOfMass(Vec3 local);

    /// The object's pose after the last physics step, which is slightly ahead of its transform.
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 WorldCenterOfMass() const;
    /// Of the box around its colliders, in the object's own space.
    Vec3 Size() const;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 VelocityAt(Vec3 point) const;
    /// The mass that a push at `point` along the unit vector `direction` meets.
    float MassAt(Vec3 point, Vec3 direction) const;

    /// Forces act throughout the next physics step; impulses act at once.
    void AddForce(Vec3 force);
    void AddForceAt(Vec3 force, Vec3 point);
    void AddImpulseAt(Vec3 impulse, Vec3 point);

    /// The normal of the steep scenery it pressed against in the last step, if any.
    std::optional<Vec3> WallNormal() const;
    /// Whether it pressed against any scenery in the last step.
    bool IsTouchingScenery() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    Body& Current() const;

    std::unique_ptr<Body> m_body;
};
