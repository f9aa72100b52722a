#pragma once

#include "bake/city/City.h"

namespace bake {

/// A tree or bush of one of the plan's "plants"; no two come out the same.
Structure Plant(City& city, const std::string& species);

/// Puts one down unless its spot is taken.
void AddPlant(City& city, const std::string& species, Vec3 position);

/// Tries `count` random spots inside the outline, each for one of a list of species.
void ScatterPlants(City& city, const Outline& outline, const Content& species, int count);

} // namespace bake
