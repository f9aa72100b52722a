#pragma once

#include "bake/city/City.h"
#include "bake/city/StreetLayout.h"

namespace bake {

/// The first of the plan's districts that covers a spot; the last one covers whatever is left.
Content DistrictAt(const City& city, Vec2 point);

/// The lawn or paving inside each block.
void LayBlocks(City& city, const StreetLayout& layout);

/// Builds on whatever is still free of each block, in the manner of its district.
void DevelopBlocks(City& city, const StreetLayout& layout);

} // namespace bake
