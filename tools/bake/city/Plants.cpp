#include "bake/city/Plants.h"

#include "bake/common/Shapes.h"

namespace bake {
namespace {

const Color kBark = Rgb(0x8a6244);
const Color kPalmBark = Rgb(0xb8946a);
constexpr float kTrunkRadius = 0.34f;
constexpr float kRootDepth = 0.3f; // So that no trunk floats where the ground dips.
constexpr float kElbowRoom = 4.5f;
/// Metres of trunk that a car on the ground can reach, where its solid shape is a plain prism.
constexpr float kLowTrunk = 4;

/// Foliage is paler on top and deeper below. Light comes through leaves, so its normals lean
/// towards the sky and its shaded side stays bright.
Mesh Foliage(Mesh mesh, Color leaf) {
    const Bounds bounds = mesh.GetBounds();
    const Color top = glm::mix(leaf, Rgb(0xfff8b0), 0.2f);
    for (Vertex& vertex : mesh.vertices) {
        vertex.color = glm::mix(Shade(leaf, 0.86f), top,
                                InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y));
        vertex.normal = NormalizeOr(vertex.normal + kUp * 0.75f, kUp);
    }
    return Plain(mesh);
}

/// A faceted ball of 4 x `sides` triangles, pushed a little out of shape.
Mesh Clump(Vec3 radii, int sides, RandomStream& random) {
    std::vector<Vec3> lower;
    std::vector<Vec3> upper;
    for (int side = 0; side < sides; ++side) {
        const auto point = [&](float steps, float height) {
            return Lift(DirectionOf(360 * steps / sides), height) * random.Range(0.84f, 1.0f);
        };
        lower.push_back(point(static_cast<float>(side), -0.45f) * radii);
        upper.push_back(point(side + 0.5f, 0.48f) * radii);
    }
    Mesh mesh;
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        mesh.Triangle(-kUp * radii.y * 0.85f, lower[next], lower[side]);
        mesh.Triangle(lower[side], lower[next], upper[side]);
        mesh.Triangle(lower[next], upper[next], upper[side]);
        mesh.Triangle(upper[side], upper[next], kUp * radii.y);
    }
    return mesh;
}

Mesh Spike(float radius, float height, int sides, Color color) {
    return Plain(Lathe({{radius, -kRootDepth}, {0, height}}, sides, color, 0));
}

Structure Broadleaf(float height, Color leaf, RandomStream& random) {
    const float radius = height * 0.36f;
    const Vec3 centre = kUp * (height - radius);
    Structure tree;
    tree.detail = Spike(kTrunkRadius, height * 0.95f, 5, kBark);
    const Mat4 crown = At(centre);
    const Mat4 side = At(centre + Vec3(radius * 0.68f, -radius * 0.38f, 0));
    const Mesh clump = Clump(Vec3(1.08f, 0.92f, 1.08f) * radius, 7, random);
    const Mesh sideClump = Clump(Vec3(radius * 0.62f), 5, random);
    tree.detail.Append(Foliage(clump, leaf), crown);
    tree.detail.Append(Foliage(sideClump, Shade(leaf, 1.07f)), side);
    tree.canopy.Append(clump, crown).Append(sideClump, side);
    tree.distant = Spike(kTrunkRadius * 0.7f, centre.y, 3, kBark);
    const float inner = radius * 0.88f;
    tree.distant.Append(
        Foliage(Lathe({{0, -inner * 0.85f}, {inner * 1.1f, 0}, {0, inner * 0.9f}}, 5, leaf, 180),
                leaf),
        At(centre));
    return tree;
}

Structure Conifer(float height, Color leaf) {
    Structure tree;
    tree.detail = Spike(kTrunkRadius, height * 0.6f, 4, kBark);
    for (float tier : {0.0f, 1.0f, 2.0f}) {
        const float radius = height * (0.27f - 0.06f * tier);
        const Mesh cone = Lathe({{0, 0.4f}, {radius, 0}, {0, height * 0.42f}}, 6, leaf, 0);
        const Mat4 place = At(kUp * height * (0.2f + 0.19f * tier), Vec3(0, 30 * tier, 0));
        tree.detail.Append(Foliage(cone, leaf), place);
        tree.canopy.Append(cone, place);
    }
    tree.distant = Foliage(Spike(height * 0.22f, height * 0.84f, 5, leaf), leaf);
    tree.distant.Move(kUp * height * 0.12f);
    return tree;
}

/// A folded leaf that arches out along +Z, seen from both sides.
Mesh Frond(float length, Color leaf) {
    const Vec3 spine(0, length * 0.24f, length * 0.5f);
    const Vec3 edge(length * 0.17f, length * 0.12f, length * 0.52f);
    const Vec3 tip(0, -length * 0.2f, length);
    Mesh half;
    half.Triangle(Vec3(), spine, edge).Triangle(spine, tip, edge);
    Mesh frond;
    frond.AppendPair(half);
    const Vec3 otherEdge(-edge.x, edge.y, edge.z);
    frond.Quad(Vec3(), edge, tip, otherEdge);
    return Foliage(frond, leaf);
}

Structure Palm(float height, Color leaf, RandomStream& random) {
    const Vec3 top(height * random.Range(0.05f, 0.16f), height, 0);
    // The trunk's outline at `t` of the way from its root to its top: it thins and leans.
    const auto girth = [&](float t) {
        return Moved(Ellipse(Vec2(kTrunkRadius * (2.2f - t)), 4), {top.x * t * t, 0});
    };
    std::vector<std::vector<Vec3>> sections;
    for (float t : {0.0f, 0.5f, 1.0f})
        sections.push_back(Ring(girth(t), glm::mix(-kRootDepth, height, t)));
    Structure tree;
    tree.detail = Plain(Loft(sections, kPalmBark, {.closed = false, .creaseAngle = 100}));
    // Higher up, the solid shape follows the trunk as drawn, which hides a car from a camera that
    // looks down past it and stops a car that flies into it.
    if (height > kLowTrunk)
        tree.solid = Skirt(girth(InverseLerp(-kRootDepth, height, kLowTrunk)), kLowTrunk, girth(1),
                           height, kWhite);
    tree.distant.Append(Spike(kTrunkRadius, height * 1.1f, 3, kPalmBark),
                        At(Vec3(), Vec3(0, 0, -glm::degrees(top.x / height))));
    const float length = 2.2f + height * 0.2f;
    for (int i = 0; i < 8; ++i) {
        const float droop = (i % 2 ? 16 : -18) + random.Range(-7.0f, 7.0f);
        const Mesh frond = Frond(length, Shade(leaf, i % 2 ? 0.9f : 1.05f));
        const Mat4 place = At(top, Vec3(droop, 45.0f * i, 0));
        tree.detail.Append(frond, place);
        // A frond hides a car from a camera that has climbed to look down, as a crown does.
        tree.canopy.Append(frond, place);
    }
    Mesh blade;
    blade.Triangle({0.8f, -0.1f, 0}, {-0.8f, -0.1f, 0}, {0, -0.9f, length}, leaf);
    blade.Append(Mesh(blade).Flip());
    for (int i = 0; i < 5; ++i)
        tree.distant.Append(Plain(blade), At(top, Vec3(0, 72.0f * i, 0)));
    return tree;
}

} // namespace

Structure Plant(City& city, const std::string& species) {
    const Content description = city.plan["plants"][species];
    const Vec2 heights = description["height"].AsVec2();
    const float height = city.random.Range(heights.x, heights.y);
    const Color leaf = Pick(description["colours"], city.random).AsColor();
    const std::string shape = description["shape"].String();
    Structure plant;
    if (shape == "bush") {
        plant.shrubs = Foliage(Clump(Vec3(1, 0.75f, 1) * height, 5, city.random), leaf);
        plant.shrubs.Move(kUp * height * 0.35f);
        plant.screen = plant.shrubs;
        return plant;
    }
    if (shape == "palm")
        plant = Palm(height, leaf, city.random);
    else if (shape == "conifer")
        plant = Conifer(height, leaf);
    else if (shape == "broadleaf")
        plant = Broadleaf(height, leaf, city.random);
    else
        description["shape"].Fail("is not bush, palm, conifer or broadleaf");
    const Outline trunk = Ellipse(Vec2(kTrunkRadius * 2), 4);
    plant.solid.Append(Skirt(trunk, -0.5f, trunk, kLowTrunk, kWhite));
    return plant;
}

void AddPlant(City& city, const std::string& species, Vec3 position) {
    if (!city.Claim({Flat(position), Vec2(kElbowRoom)}))
        return;
    const float yaw = city.random.Range(0.0f, 360.0f);
    city.Place(Plant(city, species), position, yaw);
}

void ScatterPlants(City& city, const Outline& outline, const Content& species, int count) {
    const Plot bounds = Plot::Around(outline);
    for (int i = 0; i < count; ++i) {
        const Vec2 share{city.random.Range(-0.5f, 0.5f), city.random.Range(-0.5f, 0.5f)};
        const Plot spot{bounds.ToPlan(share * bounds.size), Vec2(kElbowRoom)};
        if (spot.Inside(outline) && city.IsFree(spot))
            AddPlant(city, Pick(species, city.random).String(), city.OnFloor(spot.centre));
    }
}

} // namespace bake
