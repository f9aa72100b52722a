#include "bench/measures/CanopyRows.h"

#include "platform/graphics/Mesh.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "playtest/runner/Game.h"
#include "playtest/runner/Objects.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace bench {
namespace {

/// Awnings hang from 2.55 m to 3.55 m and porch roofs and house eaves not much higher; tree tops
/// and the roofs of town houses start well above this.
constexpr float kLowest = 4.6f; ///< Metres, for the lowest corner of a triangle.
/// The faces of a row look out level and square to its street, at least this much.
constexpr float kFacing = 0.25f;
constexpr float kBin = 2;       ///< Metres across a row, where their outer edges are sorted.
constexpr float kGap = 10;      ///< Metres along a row that still join two parts of it.
constexpr float kShortest = 12; ///< Metres; a lone porch makes no row.
/// Metres along the row: the leaves of trees are cut finer than any awning, porch or eaves.
constexpr float kWidestLeaf = 2.5f;

/// Which row a triangle belongs to: the axis the row faces along, the side it faces, and where
/// its outer edge lies across the street.
using RowKey = std::tuple<int, int, int>;

struct Span {
    float from = 0;
    float to = 0;
    float outer = 0;  ///< The furthest out that any of it reaches.
    float lowest = 0; ///< Height of its lowest corner.
};

void AddTriangle(Vec3 a, Vec3 b, Vec3 c, std::map<RowKey, std::vector<Span>>& rows) {
    if (std::min({a.y, b.y, c.y}) > kLowest)
        return;
    const Vec3 normal = NormalizeOr(glm::cross(b - a, c - a), kUp);
    const int axis = std::abs(normal.x) > std::abs(normal.z) ? 0 : 2;
    const float facing = normal[axis];
    if (std::abs(facing) < kFacing || std::abs(normal[2 - axis]) > std::abs(facing) * 0.2f)
        return;
    const int side = facing > 0 ? 1 : -1;
    const int along = 2 - axis;
    if (std::max({a[along], b[along], c[along]}) - std::min({a[along], b[along], c[along]}) <
        kWidestLeaf)
        return;
    const float outer = side * std::max({a[axis] * side, b[axis] * side, c[axis] * side});
    rows[{axis, side, static_cast<int>(std::floor(outer / kBin))}].push_back(
        {std::min({a[along], b[along], c[along]}), std::max({a[along], b[along], c[along]}), outer,
         std::min({a.y, b.y, c.y})});
}

void AddRuns(const RowKey& key, std::vector<Span> spans, std::vector<CanopyRow>& rows) {
    const auto [axis, side, bin] = key;
    std::ranges::sort(spans, {}, &Span::from);
    const auto finish = [&, axis = axis, side = side](const Span& run) {
        if (run.to - run.from < kShortest)
            return;
        Vec3 start(run.lowest), end(run.lowest), outwards(0);
        outwards[axis] = static_cast<float>(side);
        start[axis] = end[axis] = run.outer;
        start[2 - axis] = run.from;
        end[2 - axis] = run.to;
        rows.push_back({start, end, outwards});
    };
    Span run = spans.front();
    for (const Span& span : spans) {
        if (span.from > run.to + kGap) {
            finish(run);
            run = span;
        }
        run.to = std::max(run.to, span.to);
        run.lowest = std::min(run.lowest, span.lowest);
        run.outer = side > 0 ? std::max(run.outer, span.outer) : std::min(run.outer, span.outer);
    }
    finish(run);
}

} // namespace

std::vector<CanopyRow> FindCanopyRows() {
    const GameObject& canopies = playtest::ObjectNamed("Canopies");
    const auto* collider = canopies.GetComponent<MeshCollider>();
    if (!collider || !collider->mesh)
        throw playtest::Failure("the city's canopies have no mesh");
    const Mat4& world = canopies.transform().WorldMatrix();
    const auto& vertices = collider->mesh->Vertices();
    const auto& indices = collider->mesh->Indices();
    const auto corner = [&](size_t i) {
        return Vec3(world * Vec4(vertices[indices[i]].position, 1));
    };
    std::map<RowKey, std::vector<Span>> spans;
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        AddTriangle(corner(i), corner(i + 1), corner(i + 2), spans);
    std::vector<CanopyRow> rows;
    for (const auto& [key, row] : spans)
        AddRuns(key, row, rows);
    return rows;
}

} // namespace bench
