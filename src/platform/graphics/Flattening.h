#pragma once

#include "platform/core/Math.h"

#include <algorithm>

/// Where the low plants of the city lie flat, as under a car that drives through them: within
/// `radius` metres of the level segment from `foot - reach` to `foot + reach` they keep `kept` of
/// their height above the foot, and they rise again over the next `rise` metres. The surface
/// shader lays every material that bends so; see content/shaders/surface.vert.
struct Flattening {
    Vec3 foot;
    Vec3 reach;       ///< Only x and z count.
    float radius = 0; ///< Nothing lies flat while it is 0.
    float rise = 1;   ///< More than 0.
    float kept = 0.15f;

    /// Whether a plant at `point` lies as flat as it goes.
    bool IsFlat(Vec3 point) const { return radius > 0 && point.y > foot.y && Gap(point) <= 0; }

private:
    /// Metres across the ground from `point` to the part that lies flattest.
    float Gap(Vec3 point) const {
        const Vec2 along(reach.x, reach.z);
        const Vec2 off(point.x - foot.x, point.z - foot.z);
        const float share =
            std::clamp(glm::dot(off, along) / std::max(glm::dot(along, along), 1e-4f), -1.0f, 1.0f);
        return glm::length(off - along * share) - radius;
    }
};
