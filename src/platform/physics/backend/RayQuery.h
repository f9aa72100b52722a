#pragma once

#include "platform/physics/Physics.h"

class btBroadphaseInterface;

/// One ray through Bullet's solids.
struct RayQuery {
    Vec3 origin;
    Vec3 direction;
    float length = 0;
    int groups = 0; ///< `SolidGroup` bits.
    LayerMask layers = PhysicsLayer::kAll;

    std::optional<RaycastHit> Cast(btBroadphaseInterface& broadphase) const;
};
