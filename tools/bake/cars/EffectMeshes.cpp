/*
 * Builds simple meshes that accompany a car: light halos, a shadow caster, a dark patch for the
 * road and a direction arrow. The halo and the patch need no texture, because their softness comes
 * from vertex colours that blend from solid to clear. The silhouette takes its outline from the
 * body surface and the cabin.
 */
#include "bake/cars/EffectMeshes.h"

#include "bake/cars/Cabin.h"
#include "bake/common/Shapes.h"

namespace bake {

Mesh Glow(Vec2 radius, Color color) {
    constexpr int kSides = 10;
    const auto edge = [&](int side) {
        const float angle = glm::two_pi<float>() * side / kSides;
        return Vertex{{Vec2(std::sin(angle), std::cos(angle)) * radius, 0}, -kForward, {}, kClear};
    };
    Mesh mesh;
    // A fan of ten triangles about a coloured centre; the last one closes the ring, as side 10 is
    // a full turn.
    for (int side = 0; side < kSides; ++side)
        mesh.Triangle({{}, -kForward, {}, color}, edge(side), edge(side + 1));
    return mesh;
}

Mesh Silhouette(const BodySurface& surface) {
    constexpr float kInset = 0.07f;
    const CarShape& shape = surface.Shape();
    const Cabin cabin(surface);
    std::vector<float> stations{shape.tail.bow + 0.12f, shape.cabin.base.y - shape.cabin.bow.y,
                                shape.axles.y, shape.length - shape.nose.bow - 0.15f};
    // An open car has no roof to follow, so these stations would add nothing to its outline.
    if (!shape.cabin.IsOpen())
        stations.insert(stations.end(), {shape.cabin.base.x + 0.2f, shape.cabin.top.x + 0.15f,
                                         shape.cabin.top.y - 0.2f});
    SortStations(stations);

    std::vector<std::vector<Vec3>> sections;
    for (float z : stations) {
        const float x = surface.HalfWidth(z) - kInset;
        const float belt = shape.belt(z) - 1.5f * kInset;
        // Stations on the roof take its edge, while the others take a point at half the width and
        // belt height. Either way a section has six points, so the loft can join them one to one.
        // With a roof from 1.5 to 2.4 the stations at 1.65 and 2.2 are roofed.
        const bool roofed = !shape.cabin.IsOpen() && z > shape.cabin.top.x && z < shape.cabin.top.y;
        const Vec2 top = roofed ? Vec2(cabin.RoofAt(z)) - kInset : Vec2(x / 2, belt);
        const float floor = shape.floor / 2;
        sections.push_back({{x, floor, z},
                            {x, belt, z},
                            {top, z},
                            {-top.x, top.y, z},
                            {-x, belt, z},
                            {-x, floor, z}});
    }
    return Loft(sections, kBlack, {.creaseAngle = 180});
}

Mesh ContactShade(const CarShape& shape) {
    // Eight points of a rectangle with cut corners, listed in the same order for any margin, so
    // that point i of one ring faces point i of the other. For a half width of 0.9 the patch is
    // fully dark out to 0.7 and gone at 1.18.
    const auto ring = [&](float margin, float corner) {
        const float x = shape.halfWidth + margin;
        const float rear = -margin;
        const float front = shape.length + margin;
        return std::vector<Vec2>{{x, front - corner}, {x, rear + corner},  {x - corner, rear},
                                 {corner - x, rear},  {-x, rear + corner}, {-x, front - corner},
                                 {corner - x, front}, {x - corner, front}};
    };
    const Color dark = WithAlpha(kBlack, 0.62f);
    const std::vector<Vec2> inner = ring(-0.2f, 0.2f);
    const std::vector<Vec2> outer = ring(0.28f, 0.5f);
    const auto at = [](Vec2 point, Color color) {
        return Vertex{{point.x, 0, point.y}, kUp, {}, color};
    };
    Mesh mesh = Polygon(inner, dark);
    // Each side of the ring is a quad of two triangles that fades outwards; the remainder joins
    // the last point to the first.
    for (size_t i = 0; i < inner.size(); ++i) {
        const size_t next = (i + 1) % inner.size();
        mesh.Triangle(at(inner[i], dark), at(outer[i], kClear), at(outer[next], kClear));
        mesh.Triangle(at(inner[i], dark), at(outer[next], kClear), at(inner[next], dark));
    }
    return mesh;
}

Model DirectionArrowModel() {
    const std::vector<Vec2> outline{{0, 0.7f},       {0.46f, 0.05f}, {0.18f, 0.1f},  {0.2f, -0.55f},
                                    {-0.2f, -0.55f}, {-0.18f, 0.1f}, {-0.46f, 0.05f}};
    // It is seen from behind and only a little above, so it is tipped up to show its face.
    const Mesh face = Polygon(outline, Rgb(0xffe23a)).Move({0, 0.125f, 0});
    // The face is appended before the tilt, so both parts tip together. Its lift of 0.125 exceeds
    // the thickness of 0.12, which keeps it off the top of the arrow.
    Mesh mesh =
        Extrude(outline, 0.12f, Rgb(0xf08a0c)).Append(face).Transform(At({}, Vec3(-14, 0, 0)));
    Model model;
    model.AddNode({.name = "arrow", .extras = {{"castShadow", false}}}, std::move(mesh),
                  model.AddMaterial({.name = "arrow", .extras = {{"unlit", true}}}));
    return model;
}

} // namespace bake
