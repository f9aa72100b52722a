/*
 * Builds solids and flat faces, mostly by joining rings of points. Boxes are made from quads and
 * flat polygons from a cap; round, bevelled and extruded shapes prepare sections and pass them to
 * Loft, which adds sides, smooths them and closes the ends. Facing depends on order: sections must
 * run anticlockwise seen from the last one towards the first. Caps are cut into triangles by
 * clipping ears.
 */
#include "bake/common/Shapes.h"

#include <numeric>

namespace bake {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive when the outline runs anticlockwise with y up.
float SignedArea(const std::vector<Vec2>& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

Vec2 OnCircle(int step, int steps) {
    // The remainder makes a full turn land exactly on step 0, leaving no seam.
    const float angle = glm::two_pi<float>() * static_cast<float>(step % steps) / steps;
    return {std::cos(angle), std::sin(angle)};
}

/// Fills a roughly flat ring of points; the face looks the way they run anticlockwise.
Mesh Cap(const std::vector<Vec3>& ring, Color color) {
    Vec3 normal;
    for (size_t i = 1; i + 1 < ring.size(); ++i)
        normal += glm::cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
    // Turns the ring into a plane so that two coordinates describe it. Triangulate keeps the
    // ring's order in its triangles, so the facing doesn't depend on which way the flattened
    // outline runs.
    const Quat toPlane = glm::inverse(LookRotation(NormalizeOr(normal * 1000.0f, kUp)));
    std::vector<Vec2> outline;
    for (Vec3 point : ring)
        outline.emplace_back(toPlane * (point - ring[0]));
    Mesh mesh;
    for (const auto& [a, b, c] : Triangulate(outline))
        mesh.Triangle(ring[a], ring[b], ring[c], color);
    return mesh;
}

/// The outline at a height, running anticlockwise seen from above.
std::vector<Vec3> Level(const std::vector<Vec2>& outline, float height) {
    std::vector<Vec3> ring;
    for (Vec2 point : outline)
        ring.emplace_back(point.x, height, point.y);
    // Putting y on the z axis reverses the turn as seen from above, so an anticlockwise outline
    // has to be turned round.
    if (SignedArea(outline) > 0)
        std::ranges::reverse(ring);
    return ring;
}

} // namespace

Mesh Box(Vec3 size, Color color) {
    return BoxBetween(-size / 2.0f, size / 2.0f, color);
}

Mesh BoxBetween(Vec3 min, Vec3 max, Color color) {
    // Sorting the coordinates accepts any two opposite corners; swapped ones would turn faces
    // inside out.
    const Vec3 a = glm::min(min, max);
    const Vec3 b = glm::max(min, max);
    Mesh mesh;
    mesh.Quad({a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}, color);
    mesh.Quad({b.x, a.y, a.z}, {a.x, a.y, a.z}, {a.x, b.y, a.z}, {b.x, b.y, a.z}, color);
    mesh.Quad({b.x, a.y, b.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}, color);
    mesh.Quad({a.x, a.y, a.z}, {a.x, a.y, b.z}, {a.x, b.y, b.z}, {a.x, b.y, a.z}, color);
    mesh.Quad({a.x, b.y, b.z}, {b.x, b.y, b.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z}, color);
    mesh.Quad({a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}, color);
    return mesh;
}

Mesh BevelledBox(Vec3 size, float bevel, Color color) {
    const Vec3 outer = size / 2.0f;
    // Stops at the middle, so that a bevel larger than half a side can't make the faces cross.
    const Vec3 inner = glm::max(outer - bevel, Vec3(0));
    const auto section = [&](float x, float y, float z) {
        return std::vector<Vec3>{{x, -inner.y, z},  {x, inner.y, z},  {inner.x, y, z},
                                 {-inner.x, y, z},  {-x, inner.y, z}, {-x, -inner.y, z},
                                 {-inner.x, -y, z}, {inner.x, -y, z}};
    };
    // Four eight-sided sections run along z: small, wide, wide, small. For size 2 and bevel 0.25,
    // `inner` is 0.75; the end sections have coinciding pairs of points and become squares, so the
    // box's corners close as single triangles.
    Mesh mesh = Loft({section(inner.x, inner.y, -outer.z), section(outer.x, outer.y, -inner.z),
                      section(outer.x, outer.y, inner.z), section(inner.x, inner.y, outer.z)},
                     color);
    return mesh.ShadeFlat();
}

Mesh Beam(Vec3 from, Vec3 to, Vec2 section, Color color) {
    // The box is built along z, centred, then turned and moved to the midpoint. The ends must
    // differ to give a direction.
    return Box({section, glm::distance(from, to)}, color)
        .Transform(At((from + to) / 2.0f, LookRotation(to - from)));
}

Mesh Tube(const std::vector<Vec3>& path, float radius, int sides, Color color) {
    std::vector<std::vector<Vec3>> sections;
    Vec3 up = kUp;
    for (size_t i = 0; i < path.size(); ++i) {
        // At the first point `in` is zero and at the last `out` is, leaving the direction of the
        // one segment there. At a bend the sum of both tilts the section halfway, 45 degrees for a
        // right angle.
        const Vec3 in = NormalizeOr(path[i] - path[i > 0 ? i - 1 : i], {});
        const Vec3 out = NormalizeOr(path[std::min(i + 1, path.size() - 1)] - path[i], {});
        // Carrying the last frame's top along keeps the tube from twisting.
        const Quat frame = LookRotation(NormalizeOr(in + out, kForward), up);
        up = frame * kUp;
        auto& section = sections.emplace_back();
        for (int side = 0; side < sides; ++side)
            section.push_back(path[i] + frame * Vec3(OnCircle(side, sides) * radius, 0));
    }
    return Loft(sections, color, {.creaseAngle = 80});
}

Mesh Cylinder(float radius, float height, int sides, Color color) {
    // The profile starts and ends on the axis, which closes both ends. The 90 degree rim stays
    // sharp at a crease of 65, while sides blend from six upwards: six meet at 60 degrees, five at
    // 72.
    return Lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, sides, color, 65);
}

Mesh Sphere(float radius, int sides, int rings, Color color) {
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const Vec2 turn = OnCircle(ring, 2 * rings);
        // Half a circle from bottom to top. The sine of a half turn isn't exactly 0 in floats, so
        // the top radius is set to 0 to close the tip.
        profile.emplace_back(ring == rings ? 0 : radius * turn.y, -radius * turn.x);
    }
    return Lathe(profile, sides, color, 180);
}

// In the profile x is the radius and y the height. The outside has to be listed from the bottom up
// for faces to look outwards. Ends are left open unless the profile reaches the axis.
Mesh Lathe(const std::vector<Vec2>& profile, int sides, Color color, float creaseAngle) {
    std::vector<std::vector<Vec3>> sections;
    for (Vec2 point : profile) {
        auto& section = sections.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec2 turn = OnCircle(side, sides) * point.x;
            section.emplace_back(turn.x, point.y, -turn.y);
        }
    }
    return Loft(sections, color, {.capped = false, .creaseAngle = creaseAngle});
}

Mesh Polygon(const std::vector<Vec2>& outline, Color color) {
    return Cap(Level(outline, 0), color);
}

// Works for outlines running either way, but `height` must be positive for the faces to look
// outwards.
Mesh Extrude(const std::vector<Vec2>& outline, float height, Color color) {
    return Loft({Level(outline, 0), Level(outline, height)}, color).ShadeFlat();
}

Mesh ExtrudeSideways(const std::vector<Vec2>& outline, float width, Color color) {
    // Outline x becomes z, outline y stays y, and the extrusion runs along x, centred. With width
    // 2, outline point (3, 1) ends at (-1, 1, 3) and (1, 1, 3). The axes are only cycled, so the
    // winding holds.
    const Mat4 layDown({0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {-width / 2, 0, 0, 1});
    return Extrude(outline, width, color).Transform(layDown);
}

Mesh Loft(const std::vector<std::vector<Vec3>>& sections, Color color, LoftStyle style) {
    Mesh mesh;
    if (sections.size() < 2)
        return mesh;
    const size_t points = sections[0].size();
    // An open section has one face fewer than points, as the last isn't joined to the first.
    const size_t faces = style.closed ? points : points - 1;
    // u runs from 0 to 1 along a section, and v from 1 at the first section to 0 at the last. With
    // 4 closed points and 3 sections, the face at s = 0, p = 1 spans (0.25, 0.5) to (0.5, 1).
    const Vec2 uvStep{1.0f / faces, -1.0f / (sections.size() - 1)};
    for (size_t s = 0; s + 1 < sections.size(); ++s) {
        for (size_t p = 0; p < faces; ++p) {
            const size_t q = (p + 1) % points;
            const Vec2 topLeft = Vec2(0, 1) + uvStep * Vec2(p, s + 1);
            const Vec2 bottomRight = Vec2(0, 1) + uvStep * Vec2(p + 1, s);
            // `at` throws when a section has fewer points than the first.
            mesh.Quad(sections[s].at(p), sections[s].at(q), sections[s + 1].at(q),
                      sections[s + 1].at(p), color, {topLeft, bottomRight});
        }
    }
    mesh.ShadeSmooth(style.creaseAngle);
    // Caps come after the smoothing, so their normals don't blend with the sides. The first cap
    // would face into the solid and is flipped.
    if (style.closed && style.capped)
        mesh.Append(Cap(sections.front(), color).Flip()).Append(Cap(sections.back(), color));
    return mesh;
}

// Each pass cuts off one corner, so n points give n - 2 triangles and fewer than three give none.
// Straight corners count as ears and can give triangles without area, which Mesh::Triangle drops.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
    // The sign makes the inside count as left whichever way the outline runs.
    const float turn = SignedArea(outline) < 0 ? -1 : 1;
    const auto leftOf = [&](int from, int to, int point) {
        return turn * Cross(outline[to] - outline[from], outline[point] - outline[from]);
    };
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto corner = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i],
                          left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](int a, int b, int c) {
        return leftOf(a, b, c) >= 0 && std::ranges::none_of(left, [&](int p) {
                   // Compared by position and not by number, so an outline that visits a point
                   // twice doesn't block its own ears.
                   const bool isCorner = outline[p] == outline[a] || outline[p] == outline[b] ||
                                         outline[p] == outline[c];
                   return !isCorner && leftOf(a, b, p) >= 0 && leftOf(b, c, p) >= 0 &&
                          leftOf(c, a, p) >= 0;
               });
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // With no ear the outline is degenerate; clipping the last corner still makes progress.
        size_t ear = 0;
        while (ear + 1 < left.size() && !std::apply(isEar, corner(ear)))
            ++ear;
        triangles.push_back(corner(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

} // namespace bake
