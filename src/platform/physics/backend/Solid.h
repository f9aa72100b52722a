#pragma once

#include "platform/scene/Ref.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

class Body;
class GameObject;

/// Bullet's filter bits: what kind of thing a solid is, and which kinds it touches.
namespace SolidGroup {

inline constexpr int kScenery = 1; ///< Kinematic bodies included.
inline constexpr int kMoving = 2;
inline constexpr int kDebris = 4;
inline constexpr int kResting = 8;
inline constexpr int kGliding = 16;
inline constexpr int kCanopy = 32; ///< Touches nothing; only rays look for it.
inline constexpr int kScreen = 64; ///< The same, and only the camera's sight looks for it.

} // namespace SolidGroup

/// Leads from one of Bullet's objects back to the scene.
struct Solid {
    static const Solid& Of(const btCollisionObject& object) {
        return *static_cast<const Solid*>(object.getUserPointer());
    }

    int id = 0; ///< Never used twice, and the same in every replay.
    Ref<GameObject> object;
    Body* body = nullptr; ///< Null for a collider without one.
};
