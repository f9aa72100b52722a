/*
 * Gathers what the generators make into the layers of the city: ground, patches, markings,
 * structures and fixtures. Place() moves a structure to its spot, shades it and passes its terrain
 * on to AddGround(), which also feeds the floor that OnFloor() measures. Reserved plots are kept
 * apart from all this: Place() neither checks nor reserves any, so generators that must not
 * overlap have to call Claim() themselves.
 */
#include "bake/city/City.h"

#include <fmt/format.h>

#include <utility>

namespace bake {
namespace {

// Less of the sky is seen from the foot of a wall than from higher up.
constexpr float kFootShade = 0.84f;
constexpr float kOpenSkyHeight = 6;

float MetresPerTile(Surface surface) {
    return surface == Surface::Slabs ? 11 : (surface == Surface::Lawn ? 36 : 24);
}

// Reads the height from the vertex, so the mesh must already stand where it belongs. A vertex at 0
// gets a shade of 0.84, one at 3 gets 0.92.
void ShadeNearGround(Mesh& mesh) {
    for (Vertex& vertex : mesh.vertices) {
        const float openness = InverseLerp(0, kOpenSkyHeight, vertex.position.y);
        vertex.color = Shade(vertex.color, glm::mix(kFootShade, 1.0f, openness));
    }
}

std::optional<float> HeightIn(Vec3 a, Vec3 b, Vec3 c, Vec2 point) {
    // Twice the signed area between an edge and the point, which is the weight of the corner
    // opposite.
    const auto side = [&](Vec3 from, Vec3 to) {
        return glm::dot(RightOf(Flat(to - from)), Flat(from) - point);
    };
    const Vec3 weights(side(b, c), side(c, a), side(a, b));
    const float sum = weights.x + weights.y + weights.z;
    // Drops triangles that face down or have no area from above. The small tolerance keeps a point
    // on a shared edge from missing both triangles.
    if (sum <= 0 || std::min({weights.x, weights.y, weights.z}) < -1e-3f)
        return std::nullopt;
    // Weights of 1, 1 and 2 on heights of 0, 0 and 4 give 8 / 4 = 2.
    return glm::dot(weights, Vec3(a.y, b.y, c.y)) / sum;
}

} // namespace

// The plan has to be read before the members that use it, and the atlas before the kit.
City::City(const std::filesystem::path& folder)
    : plan(Content::Read(folder / "plan.json")), atlas(Content::Read(folder / "atlas.json")),
      kit(folder / "models", atlas), random(plan["seed"].Int()), minimap(plan["minimap"]) {}

void City::AddGround(Mesh mesh, Surface surface, float metresPerTile) {
    if (metresPerTile == 0)
        metresPerTile = MetresPerTile(surface);
    // Ground counts as floor; patches and markings do not, so OnFloor() ignores them.
    floor.Append(mesh);
    ground[surface].Append(mesh.ProjectUv(metresPerTile));
}

void City::AddPatch(Mesh mesh, Surface surface) {
    mesh.Move(kUp * kPatchLift).ProjectUv(MetresPerTile(surface));
    patches[surface].Append(mesh);
}

void City::AddMarking(Vec3 from, Vec3 to, float width, Color color) {
    AddMarking(Polyline({from, to}), width, color);
}

void City::AddMarking(const Polyline& line, float width, Color color) {
    Mesh paint = Ribbon(line, width, color);
    // The renderer softens paint towards the edges of its UV square, which would show each joint.
    if (line.Points().size() > 2) {
        // The middle of the square along the line, so only the sides stay soft. A line of two
        // points has no joints and keeps its soft ends.
        for (Vertex& vertex : paint.vertices)
            vertex.uv.y = 0.5f;
    }
    markings.Append(paint);
}

void City::Place(const Structure& structure, Vec3 position, float yaw, float scale) {
    Structure placed;
    // Works on a copy, so the caller can place the same structure again. Shading has to follow the
    // move, as it depends on the final height.
    placed.Append(structure, At(position, Vec3(0, yaw, 0), Vec3(scale)));
    for (Mesh* layer : {&placed.shell, &placed.detail, &placed.distant, &placed.shrubs})
        ShadeNearGround(*layer);
    // Taken out of the structure, so that the terrain is not kept twice.
    AddGround(std::exchange(placed.terrain, {}), Surface::Lawn);
    structures.push_back(std::move(placed));
}

// A prop whose spot is taken is left out without an error.
void City::AddProp(const std::string& model, Vec3 position, float yaw) {
    if (!Claim({Flat(position), Vec2(0.8f)}))
        return;
    fixtures.push_back({"Props",
                        model,
                        {.name = model, .position = position, .rotation = FromEuler({0, yaw, 0})}});
}

Vec3 City::OnFloor(Vec2 point) const {
    float height = kSeaLevel;
    for (size_t i = 0; i < floor.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return floor.vertices[floor.indices[i + n]].position; };
        // The highest floor above the point wins. A triangle that misses it leaves the height as
        // it was, so a point over no floor stays at kSeaLevel and fails below.
        height =
            std::max(height, HeightIn(corner(0), corner(1), corner(2), point).value_or(height));
    }
    if (height <= kSeaLevel)
        plan.Fail(fmt::format("[{}, {}] lies in the water", point.x, point.y));
    return Lift(point, height);
}

bool City::IsFree(const Plot& plot) const {
    return std::ranges::none_of(m_reserved,
                                [&](const Plot& taken) { return taken.Overlaps(plot); });
}

// Reserves only on success, so a failed claim changes nothing and can be tried again elsewhere.
bool City::Claim(const Plot& plot) {
    const bool free = IsFree(plot);
    if (free)
        Reserve(plot);
    return free;
}

} // namespace bake
