#pragma once

#include "platform/core/Polyline.h"

#include <functional>

class GameObject;
class RigidBody;

/// A way past the vehicles on a route.
struct Dodge {
    float offset = 0; ///< Metres to the right of the route.
    float speed = 0;  ///< m/s.
};

/// Plays the next few seconds through for some offsets and speeds, and picks the one that stays
/// closest to the plan without meeting another vehicle.
struct DodgePlanner {
    const RigidBody& body;
    const Polyline& route;
    float progress = 0;                  ///< Metres along the route.
    const GameObject* ignored = nullptr; ///< A vehicle that it does not mind hitting.
    std::function<bool(float offset)> hasRoom;

    /// `plan` is the speed it would like, at the offset it has been keeping.
    Dodge Choose(Dodge plan) const;
};
