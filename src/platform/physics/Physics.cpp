#include "platform/physics/Physics.h"

#include "platform/physics/backend/PhysicsWorld.h"
#include "platform/physics/backend/Solid.h"

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           LayerMask layers) {
    constexpr int kEveryGroup = ~0;
    return Service<PhysicsWorld>().Cast({origin, direction, maxDistance, kEveryGroup, layers});
}

std::optional<RaycastHit> Physics::RaycastScenery(Vec3 origin, Vec3 direction, float maxDistance) {
    return Service<PhysicsWorld>().Cast({origin, direction, maxDistance, SolidGroup::kScenery});
}
