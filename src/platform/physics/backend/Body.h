#pragma once

#include "platform/physics/backend/BulletMath.h"
#include "platform/physics/backend/Solid.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>
#include <vector>

class btDynamicsWorld;
class Collider;
class PhysicsWorld;
class RigidBody;

/// The Bullet side of a `RigidBody`. Bullet's body stands at the centre of mass, so this also
/// converts between that and the object's origin.
class Body {
public:
    struct Settings {
        float mass = 1;
        bool kinematic = false;
        bool detectsCollisions = true;
        bool gliding = false;
        bool resting = false;
        std::optional<Vec3> centerOfMass;
    };

    struct Part {
        Ref<Collider> collider;
        std::shared_ptr<btCollisionShape> shape;
        btTransform local; ///< Relative to the object's origin.
    };

    struct Pose {
        Vec3 position;
        Quat rotation{1, 0, 0, 0};
    };

    explicit Body(RigidBody& owner);

    RigidBody& Owner() const { return m_owner; }
    const Settings& settings() const { return m_settings; }
    /// The change reaches Bullet with the world's next `Sync`.
    Settings& EditSettings();

    const std::vector<Part>& Parts() const { return m_parts; }
    void AddPart(Collider& collider, std::shared_ptr<btCollisionShape> shape);
    void RemovePart(const Collider& collider);

    /// Applies changed settings and parts.
    void Refresh(btDynamicsWorld& dynamics);
    void Leave(btDynamicsWorld& dynamics);

    Vec3 Size() const { return m_size; }
    const Pose& pose() const { return m_pose; }
    btTransform Origin() const { return ToBullet(m_pose.position, m_pose.rotation); }
    /// Teleports it when something else has written to its transform.
    void FollowTransform();
    bool IsSimulated() const { return !m_settings.kinematic && native.isActive(); }
    bool TouchesScenery() const;

    void BeginStep();
    /// Reads the result of the step and writes it to the transform.
    void EndStep();
    /// Places the transform between the last two steps.
    void Draw(float blend);

    btRigidBody native;
    Solid solid;
    PhysicsWorld* world = nullptr; ///< While it is enabled.
    Vec3 force{0};                 ///< Gathered for the next step.
    Vec3 torque{0};
    Vec3 stepStart{0}; ///< Where the centre of mass was before the step.
    std::optional<Vec3> wallNormal;
    bool touchedScenery = false;

private:
    void MarkStale();
    void BuildShape();
    void PlaceNative();
    void Write(const Pose& pose);
    std::pair<int, int> GroupAndMask() const;

    RigidBody& m_owner;
    Settings m_settings;
    std::vector<Part> m_parts;
    std::vector<Part> m_builtParts; ///< Keeps the shapes that `m_shape` points at alive.
    std::unique_ptr<btCompoundShape> m_shape;
    Vec3 m_size{0};
    Vec3 m_centerOfMass{0};
    Pose m_pose;
    Pose m_previous;
    std::optional<unsigned> m_revision; ///< Of the transform, when it last agreed with the body.
    bool m_stale = true;
    bool m_moving = false;
};
