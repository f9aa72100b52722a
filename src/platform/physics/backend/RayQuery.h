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
    /// Metres per second: a body of `SolidGroup::kMoving` is hit only while it is slower than this,
    /// and turns by less than as many radians per second.
    float slowerThan = Physics::kNoLimit;

    std::optional<RaycastHit> Cast(btBroadphaseInterface& broadphase) const;
};
