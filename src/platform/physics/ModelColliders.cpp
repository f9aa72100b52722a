/*
 * Turns the extras of model nodes into collider components. The walk handles an object before its
 * children, and each node goes through the same steps: its tag, its layer, then a collider shaped
 * by the mesh or by a primitive. The trigger flag is set last, on whichever collider came out.
 */
#include "platform/physics/ModelColliders.h"

#include "platform/graphics/Model.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace {

Collider& AddPrimitive(GameObject& object, const ModelNode& node) {
    const Content& extras = node.extras;
    const Content kind = extras["collider"];
    // A node without a mesh counts as a unit cube about its origin, so a bare "box" there measures
    // 1 x 1 x 1.
    const Bounds bounds = node.mesh ? node.mesh->LocalBounds() : Bounds{Vec3(-0.5f), Vec3(0.5f)};
    // A given size or radius puts the shape at the node's origin unless a center is given too. A
    // height alone does not count, so the center then still comes from the bounds.
    const bool sized = extras.Has("size") || extras.Has("radius");
    const Vec3 size = extras["size"].Or(bounds.Size());
    // The wider horizontal side decides and y is ignored: a size of 2 x 1 x 4 gives a radius of 2.
    const float radius = extras["radius"].Or(std::max(size.x, size.z) / 2);

    Collider* collider = nullptr;
    if (kind.String() == "box") {
        auto& box = object.AddComponent<BoxCollider>();
        box.size = size;
        collider = &box;
    } else if (kind.String() == "sphere") {
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.radius = radius;
        collider = &sphere;
    } else if (kind.String() == "capsule") {
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.radius = radius;
        capsule.height = extras["height"].Or(size.y);
        collider = &capsule;
    } else {
        kind.Fail("is not a kind of collider");
    }
    collider->center = extras["center"].Or(sized ? Vec3(0) : bounds.Center());
    return *collider;
}

// The mesh alone gives the shape here; size, radius, height and center in the extras are not read.
Collider& AddMeshShaped(GameObject& object, const ModelNode& node, bool convex) {
    if (!node.mesh)
        node.extras["collider"].Fail("needs a mesh on the node " + node.name);
    auto& collider = object.AddComponent<MeshCollider>();
    collider.mesh = node.mesh;
    collider.convex = convex;
    return collider;
}

} // namespace

Collider* AddNodeCollider(GameObject& object) {
    const auto* part = object.GetComponent<ModelPart>();
    if (!part || !part->Node().extras.Exists())
        return nullptr;
    const ModelNode& node = part->Node();
    if (node.extras.Has("tag"))
        object.tag = node.extras["tag"].String();
    if (!node.extras.Has("collider"))
        return nullptr;

    // The layer changes only on nodes that have a collider, and canopy wins when both flags are
    // set.
    if (node.extras["canopy"].Or(false))
        object.layer = PhysicsLayer::kCanopy;
    else if (node.extras["screen"].Or(false))
        object.layer = PhysicsLayer::kScreen;
    const std::string kind = node.extras["collider"].String();
    Collider& collider = kind == "mesh" || kind == "convex"
                             ? AddMeshShaped(object, node, kind == "convex")
                             : AddPrimitive(object, node);
    collider.isTrigger = node.extras["trigger"].Or(false);
    return &collider;
}

void AddModelColliders(GameObject& root) {
    AddNodeCollider(root);
    for (const auto& child : root.Children())
        AddModelColliders(*child);
}
