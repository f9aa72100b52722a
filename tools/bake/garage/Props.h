#pragma once

#include "bake/common/Mesh.h"
#include "platform/core/Content.h"

namespace bake {

/// The workshop furniture that {"kind", "color"} asks for. It stands on the origin and faces +Z.
Mesh BuildProp(const Content& plan);

} // namespace bake
