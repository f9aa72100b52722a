#pragma once

#include "bake/city/Atlas.h"
#include "bake/city/Outline.h"
#include "platform/core/Polyline.h"
#include "platform/core/RandomStream.h"

namespace bake {

/// Something that stands in the city, built round its own origin on the ground and facing +Z.
struct Structure {
    Mesh shell;   ///< Seen from any distance.
    Mesh detail;  ///< Seen only from nearby.
    Mesh distant; ///< Stands in for `detail` from afar, and in shadows.
    Mesh shrubs;  ///< Low leaves, seen only from nearby, which lie flat under a car. No shadow.
    Mesh solid;   ///< What cars hit. Never drawn.
    Mesh canopy;  ///< Leaves, which the camera keeps out of and cars pass through. Never drawn.
    Mesh screen;  ///< Low leaves, which only hide a car from the camera. Never drawn.
    Mesh terrain; ///< Drawn as ground, and driven on.

    Structure& Append(const Structure& other, const Mat4& transform);

    /// Makes the prism over an outline solid.
    void AddSolid(const Outline& outline, float height);
};

/// A list in the plan to draw from by chance.
Content Pick(const Content& list, RandomStream& random);

Color Shade(Color color, float brightness);
Outline Moved(Outline outline, Vec2 offset);

/// A wall from `left` to `right` as seen from outside, covered with whole cells of a tile.
Mesh Wall(Vec2 left, Vec2 right, float bottom, float top, const Tile& tile, Color color);
Mesh Walls(const Outline& outline, float bottom, float top, const Tile& tile, Color color);
/// Untextured faces between two outlines of equally many points.
Mesh Skirt(const Outline& lower, float bottom, const Outline& upper, float top, Color color);
Mesh FlatRoof(const Outline& outline, float height, Color color);
/// A ledge round a building that is only ever seen from below.
Mesh Cornice(const Outline& outline, float top, float height, float overhang, Color color);
/// A picture facing +Z, standing on the origin.
Mesh Panel(Vec2 size, const Tile& tile, Color color = kWhite);

/// The strip between two rows of points, facing up when `right` lies to the right of `left`.
Mesh Strip(const std::vector<Vec3>& left, const std::vector<Vec3>& right, Color color);
/// The level strip of a width along a line.
Mesh Ribbon(const Polyline& line, float width, Color color);
/// The points of an outline at a height, with the first repeated at the end.
std::vector<Vec3> Ring(const Outline& outline, float height);

} // namespace bake
