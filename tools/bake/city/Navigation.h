#pragma once

#include "bake/city/City.h"
#include "bake/city/StreetLayout.h"

namespace bake {

/// Writes the navigation mesh: all the ground that a car can reach from the streets without a jump.
void WriteNavMesh(const City& city, const StreetLayout& layout, const std::filesystem::path& file);

} // namespace bake
