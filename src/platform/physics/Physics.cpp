/*
 * Answers ray and proximity queries from the shared PhysicsWorld. The ray queries all end in one
 * Cast and differ in the solid groups, layers and speed limit they pass, while the proximity query
 * goes through the world's bodies one by one.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/backend/Body.h"
#include "platform/physics/backend/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           LayerMask layers) {
    constexpr int kEverySolid = ~(SolidGroup::kCanopy | SolidGroup::kScreen);
    return Service<PhysicsWorld>().Cast({origin, direction, maxDistance, kEverySolid, layers});
}

std::optional<RaycastHit> Physics::RaycastScenery(Vec3 origin, Vec3 direction, float maxDistance) {
    return Service<PhysicsWorld>().Cast({origin, direction, maxDistance, SolidGroup::kScenery});
}

std::optional<RaycastHit> Physics::RaycastView(Vec3 origin, Vec3 direction, float maxDistance) {
    return Service<PhysicsWorld>().Cast(
        {origin, direction, maxDistance, SolidGroup::kScenery | SolidGroup::kCanopy});
}

std::optional<RaycastHit> Physics::RaycastSight(Vec3 origin, Vec3 direction, float maxDistance) {
    // Gliding bodies and debris are in none of these groups, so sight passes through them.
    constexpr int kSighted = SolidGroup::kScenery | SolidGroup::kCanopy | SolidGroup::kScreen |
                             SolidGroup::kResting | SolidGroup::kMoving;
    // A prop that a car has knocked loose hides the car again once it lies still.
    constexpr float kLyingStill = 1;
    // The inverted mask clears only the vehicle bit and keeps every other layer.
    return Service<PhysicsWorld>().Cast({origin, direction, maxDistance, kSighted,
                                         ~PhysicsLayer::Mask(PhysicsLayer::kVehicle), kLyingStill});
}

std::vector<const RigidBody*> Physics::BodiesNear(Vec3 center, float radius, LayerMask layers) {
    std::vector<const RigidBody*> near;
    // Only the origin is measured, and strictly: with a radius of 5, a body whose origin is
    // exactly 5 away is left out, however far its shape reaches inwards.
    for (const Body* body : Service<PhysicsWorld>().Bodies())
        if (glm::distance(body->pose().position, center) < radius &&
            (PhysicsLayer::Mask(body->solid.object->layer) & layers))
            near.push_back(&body->Owner());
    return near;
}
