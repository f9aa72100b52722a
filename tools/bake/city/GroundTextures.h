#pragma once

#include "bake/common/Picture.h"

/// The small repeating pictures of the ground. The first two are near white, to be tinted.
namespace bake {

/// Soft blotches with a fine speckle: asphalt, grass or sand.
Picture GrainTexture();
/// Paving slabs, eight to a side.
Picture SlabsTexture();
/// One chevron of a speed arrow, pointing to the top.
Picture ChevronTexture();

} // namespace bake
