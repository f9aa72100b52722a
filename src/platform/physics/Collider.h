#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <memory>

class Mesh;
class RigidBody;
struct CollisionForm;

/// Gives an object a solid shape, or a trigger volume. A solid one is part of the nearest
/// `RigidBody` at or above its object; without one it is scenery, which may be moved by its
/// transform. Sizes are in the object's own space, and are read each time it is enabled.
///
/// A trigger reports rigid bodies to the components of both objects. Disabling it stops new
/// reports, but a body that was inside is still reported when it leaves.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0};

    RigidBody* AttachedBody() const;

    void OnEnable() override;
    void OnDisable() override;

    /// The geometry for the physics world.
    virtual CollisionForm Form() const = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    CollisionForm Form() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    CollisionForm Form() const override;
};

/// Stands along its object's Y axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2; ///< Caps included.

    CollisionForm Form() const override;
};

/// The convex hull of a few points.
class HullCollider : public Collider {
public:
    std::vector<Vec3> points;

    CollisionForm Form() const override;
};

/// The triangles of a mesh. Its shape is built once and kept for as long as the mesh is loaded.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const Mesh> mesh;
    /// Use the hull instead. Triggers and parts of rigid bodies always do.
    bool convex = false;

    CollisionForm Form() const override;
};
