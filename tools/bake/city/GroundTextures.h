#pragma once

#include "bake/common/Picture.h"

/// The small repeating pictures of the ground. All but the last are near white, to be tinted.
namespace bake {

/// Soft blotches with a fine speckle: paths, rock or sand.
Picture GrainTexture();
/// Patches of lusher and drier grass, with tufts.
Picture LawnTexture();
/// Paving slabs, eight to a side.
Picture SlabsTexture();
/// One chevron of a speed arrow, pointing to the top.
Picture ChevronTexture();

} // namespace bake
