#pragma once

#include "bake/common/Mesh.h"

#include <string>

namespace bake {

/// An SVG path drawn with a round bar, upright and read from +Z, with the path's y turned upwards.
/// It knows the commands M, L, H, V, Q, A and Z; an arc is always a half circle. Throws
/// ContentError.
Mesh Stroke(const std::string& path, float thickness, Color color);

} // namespace bake
