#pragma once

#include "bake/city/City.h"
#include "bake/city/StreetLayout.h"

namespace bake {

/// Asphalt, kerbs, pavements and road markings.
void PaveStreets(City& city, const StreetLayout& layout);

/// Lamps, signals, trees and litter bins along the pavements, wherever there is still room.
void FurnishStreets(City& city, const StreetLayout& layout);

/// The parapets, towers and cables of every road that rises.
void BuildBridges(City& city, const StreetLayout& layout);

} // namespace bake
