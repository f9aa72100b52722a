#pragma once

#include "bake/common/Model.h"

namespace bake {

/// How to photograph a model.
struct Shot {
    glm::ivec2 size;
    float yaw = 0;        ///< Of the camera round the model: 0 is in front, 90 on its left.
    float pitch = 0;      ///< Above the ground.
    float margin = 0.06f; ///< Share of the picture left free on each side.
    bool groundShadow = false;
    const Picture* decal = nullptr; ///< Laid over the materials that take one.
};

/// Draws a model in soft studio light on a clear background, framed to fill the picture. Nodes
/// whose extras say `runTimeOnly` are left out. It needs no graphics device.
Picture Photograph(const Model& model, const Shot& shot);

} // namespace bake
