#pragma once

#include "bake/common/Model.h"

namespace bake {

/// Pieces that span a road are this wide, in metres, and are scaled to fit. A pile is as deep.
constexpr float kKitSpan = 20;
/// Hoops, flags and balloons come in this many colours, named "hoop_0" and so on.
constexpr int kKitColours = 5;
constexpr float kTowerStorey = 30;
/// From where its ropes are tied.
inline const Vec3 kBalloonCentre{0, 24, 15};

/// The arches, markers and obstacles that all levels share. Each top node is one piece, with its
/// origin on the road and its +Z in the direction of travel.
Model BuildKit();

} // namespace bake
