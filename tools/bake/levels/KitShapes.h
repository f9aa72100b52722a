#pragma once

#include "bake/common/Mesh.h"

/// The meshes of the mission kit, at the sizes that Kit.h gives.
namespace bake::kit {

inline const Color kNavy = Rgb(0x1d2b53);
inline const Color kYellow = Rgb(0xffcc1f);
inline const Color kRed = Rgb(0xf5413a);
inline const Color kGreen = Rgb(0x2fd06a);
inline const Color kCyan = Rgb(0x19c8ff);

constexpr float kBannerHeight = 8.6f; ///< To its middle.
constexpr float kBannerDepth = 1.2f;
constexpr float kSpinnerReach = 5.7f;
constexpr float kSpinnerArmHeight = 1;

Mesh Arch(Color color);
Mesh ChequeredLine();
/// The flags and bunches of balloons on a finish arch.
Mesh ArchTrimmings();
/// Part of a striped ring that stands across the road, centred on its top.
Mesh Hoop(float radius, float thickness, float degrees, Color color);
/// A tube of light that fades out upwards.
Mesh LightColumn(float radius, float height, Color color);
Mesh LightCurtain(float height, Color color);
Mesh Pin(Color color);
Mesh Passenger(Color coat, Color hair);
Mesh TaxiSign();
Mesh Arrowheads();
Mesh ChevronBoard();
Mesh Spinner();
Mesh Balloon(Color color, Color stripe);
Mesh Flag(Color color);
Mesh TowerStorey();
Mesh Pile();
Mesh EndWall();

} // namespace bake::kit
