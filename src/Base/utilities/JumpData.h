#pragma once

#include "platform/core/Math.h"

/// What shapes the arc of a jump, along one axis or in space.
template <class Quantity>
struct Jump {
    Quantity gravity{};
    Quantity initialVelocity{};
};

using JumpData = Jump<float>;
using JumpData3D = Jump<Vec3>;
