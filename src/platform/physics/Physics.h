#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

class GameObject;
class RigidBody;

/// Bit `n` stands for the objects whose `layer` is `n`.
using LayerMask = uint32_t;

/// The layers that physics knows. Everything else is solid to everything.
namespace PhysicsLayer {

inline constexpr int kScenery = 0;
inline constexpr int kVehicle = 8;
inline constexpr int kProp = 9;
inline constexpr int kDebris = 10; ///< Bounces off scenery, and passes through other bodies.
/// Scenery that nothing touches and only the camera keeps out of, such as the leaves of a tree.
inline constexpr int kCanopy = 11;
/// Scenery that nothing touches, not even the camera, but that hides a car from the camera's sight:
/// the bushes of a garden, which cars drive through, and the shape of a prop that has none yet. It
/// never moves with a body.
inline constexpr int kScreen = 12;

inline constexpr LayerMask kAll = ~LayerMask{0};
constexpr LayerMask Mask(int layer) {
    return LayerMask{1} << layer;
}

} // namespace PhysicsLayer

struct RaycastHit {
    GameObject* gameObject = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

namespace Physics {

inline const Vec3 kGravity{0, -9.81f, 0};
inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

/// The first solid thing along the unit vector `direction`. Triggers, canopies and screens are
/// never hit.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                  LayerMask layers = PhysicsLayer::kAll);

/// As `Raycast`, but it passes through everything that physics moves, and through canopies.
std::optional<RaycastHit> RaycastScenery(Vec3 origin, Vec3 direction, float maxDistance);

/// As `RaycastScenery`, but canopies stop it too: for a camera, which must not look out of leaves.
std::optional<RaycastHit> RaycastView(Vec3 origin, Vec3 direction, float maxDistance);

/// As `RaycastView`, but props and screens stop it too, though no vehicle does, nor a prop that
/// still flies or rolls after a car knocked it: for what a camera sees of a car past café tables,
/// parasols and bushes.
std::optional<RaycastHit> RaycastSight(Vec3 origin, Vec3 direction, float maxDistance);

/// The enabled bodies whose origin lies within `radius` of `center`.
std::vector<const RigidBody*> BodiesNear(Vec3 center, float radius, LayerMask layers);

} // namespace Physics
