/*
 * Links colliders to the physics world, which holds each one while it is enabled, and describes
 * their geometry as plain data in a CollisionForm.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/CollisionForm.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/backend/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

using Kind = CollisionForm::Kind;

// The search skips disabled bodies, so a part below one belongs to the next enabled body further
// up.
RigidBody* Collider::AttachedBody() const {
    for (const GameObject* object = &gameObject(); object; object = object->Parent())
        if (auto* body = object->GetComponent<RigidBody>(); body && body->IsActiveAndEnabled())
            return body;
    return nullptr;
}

void Collider::OnEnable() {
    Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Service<PhysicsWorld>().Remove(*this);
}

CollisionForm BoxCollider::Form() const {
    return {.kind = Kind::Box, .size = size};
}

CollisionForm SphereCollider::Form() const {
    return {.kind = Kind::Sphere, .size = Vec3(2 * radius)};
}

// The height already includes the caps, so radius 0.5 and height 2 give a box of 1 x 2 x 1.
CollisionForm CapsuleCollider::Form() const {
    return {.kind = Kind::Capsule, .size = {2 * radius, height, 2 * radius}};
}

// The form only views the collider's points, so it must be used before they change or go away.
CollisionForm HullCollider::Form() const {
    return {.kind = Kind::Hull, .points = points};
}

CollisionForm MeshCollider::Form() const {
    return {.kind = convex ? Kind::MeshHull : Kind::Triangles, .mesh = mesh};
}
