#pragma once

#include "platform/core/Math.h"

#include <glm/gtc/type_precision.hpp>

/// A colour as pixels and vertices hold it: one byte each for red, green, blue and opacity.
using PackedColor = glm::u8vec4;

inline const PackedColor kPackedWhite{255, 255, 255, 255};

inline PackedColor Pack(Color color) {
    return PackedColor(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}
