/*
 * Converts vectors, rotations and poses by copying components; Bullet's quaternion takes w last
 * while ours takes it first, so the order matters here.
 */
#pragma once

#include "platform/core/Math.h"

#include <LinearMath/btTransform.h>

/// Between our maths types and Bullet's.

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                       ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
