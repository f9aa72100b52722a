#pragma once

#include "bake/common/Mesh.h"

#include <array>

/// Ready-made meshes, to be placed with `Mesh::Append(shape, At(...))`.
namespace bake {

/// Centred on the origin.
Mesh Box(Vec3 size, Color color = kWhite);
Mesh BoxBetween(Vec3 min, Vec3 max, Color color = kWhite);
/// Centred on the origin, with the edges cut off `bevel` deep: 44 triangles.
Mesh BevelledBox(Vec3 size, float bevel, Color color = kWhite);
/// A bar of rectangular section (width, height) between two points.
Mesh Beam(Vec3 from, Vec3 to, Vec2 section, Color color = kWhite);
/// A round bar through the points, closed at both ends.
Mesh Tube(const std::vector<Vec3>& path, float radius, int sides, Color color = kWhite);

/// These two stand on the origin and rise along +Y.
Mesh Cylinder(float radius, float height, int sides, Color color = kWhite);
/// Centred on the origin.
Mesh Sphere(float radius, int sides, int rings, Color color = kWhite);

/// Spins a profile of (radius, height) points about Y. A rising profile faces outwards. U runs
/// around and V along the profile, from 1 at its first point to 0 at its last.
Mesh Lathe(const std::vector<Vec2>& profile, int sides, Color color = kWhite,
           float creaseAngle = 50);

/// A flat face looking up at y = 0, from an outline of (x, z) points. The outline may be concave
/// and may run either way, but must not cross itself.
Mesh Polygon(const std::vector<Vec2>& outline, Color color = kWhite);
/// The prism over such an outline, from y = 0 up to `height`.
Mesh Extrude(const std::vector<Vec2>& outline, float height, Color color = kWhite);
/// The prism of a side view of (z, y) points, `width` wide and centred on x = 0: a ramp, a roof.
Mesh ExtrudeSideways(const std::vector<Vec2>& outline, float width, Color color = kWhite);

struct LoftStyle {
    bool closed = true; ///< Joins the last point of each section to its first.
    bool capped = true; ///< Fills the two ends of a closed loft.
    float creaseAngle = 40;
};

/// A skin over sections that all have the same number of points. It faces outwards when the
/// points run anticlockwise seen from the last section. U runs along a section, V across them.
Mesh Loft(const std::vector<std::vector<Vec3>>& sections, Color color = kWhite,
          LoftStyle style = {});

/// The triangles that fill an outline, as indices into it, wound the way the outline is.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline);

} // namespace bake
