#pragma once

#include "bake/city/City.h"
#include "bake/city/StreetLayout.h"

namespace bake {

/// The land outside the streets lies just below them, so that the two may overlap.
constexpr float kCoastHeight = -0.06f;

/// The land between the outermost streets and the water, the shore, the sea and the far islands.
void BuildCoast(City& city, const StreetLayout& layout);

/// Sinks a pond into the ground and returns the rim that the lawn must stop at.
Outline DigPond(City& city, const Content& pond);

/// The concrete apron of the docks.
void BuildQuay(City& city);

} // namespace bake
