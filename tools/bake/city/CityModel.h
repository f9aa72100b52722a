#pragma once

#include "bake/city/City.h"

namespace bake {

/// Writes the finished city as a .glb: scenery merged into chunks that can be culled, collision
/// meshes, and the fixtures under a node for each of their groups.
void WriteCityModel(const City& city, const std::filesystem::path& file);

} // namespace bake
