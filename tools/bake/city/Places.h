#pragma once

#include "bake/city/City.h"

namespace bake {

/// What the plan puts down by hand: paths, landmarks, rows of trees and props. Each reserves its
/// ground, so this comes before the blocks are developed.
void PlaceScenery(City& city);

/// What the game plays with: garages, ramps, speed arrows, zones, pickup spots and viewpoints.
void PlaceGameplay(City& city);

/// The spots of an entry of the plan: "copies" of them from "at" on, each a "step" further.
std::vector<Vec2> SpotsOf(const Content& entry);

} // namespace bake
