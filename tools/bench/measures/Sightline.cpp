/*
 * Answers whether a straight line between two points meets scenery. The constructor copies the
 * triangles of all meshes into world space, and Add files each one under the ground squares that
 * its bounding box touches. IsBlocked then tests only the triangles filed under the squares around
 * the segment. Height plays no part in the squares, only in the final test against the triangle.
 */
#include "bench/measures/Sightline.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <set>

namespace bench {
namespace {

constexpr float kCell = 8; ///< Metres.
/// The sea and the horizon lie under everything, and would span thousands of cells.
constexpr float kWidest = 200; ///< Metres across a triangle.

int CellOf(float metres) {
    // Floor, not truncation: -3 m belongs to cell -1, while a plain cast would put it in cell 0
    // together with +3 m.
    return static_cast<int>(std::floor(metres / kCell));
}

/// Whether the segment from `from` to `to` passes through the triangle, ends excluded.
bool Crosses(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
    // This is the Möller–Trumbore test: u and v place the hit within the triangle, t along the
    // segment. Either face of the triangle counts.
    constexpr float kTiny = 1e-7f;
    const Vec3 along = to - from;
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 p = glm::cross(along, ac);
    const float determinant = glm::dot(ab, p);
    // Near zero the segment runs parallel to the triangle, or the triangle has no area, and the
    // divisions below would be meaningless.
    if (std::abs(determinant) < kTiny)
        return false;
    const Vec3 s = from - a;
    const float u = glm::dot(s, p) / determinant;
    if (u < 0 || u > 1)
        return false;
    const Vec3 q = glm::cross(s, ab);
    const float v = glm::dot(along, q) / determinant;
    if (v < 0 || u + v > 1)
        return false;
    const float t = glm::dot(ac, q) / determinant;
    // On a segment of 10 m the first and last centimetre are ignored, so a surface that an end
    // point rests on does not block it.
    return t > 0.001f && t < 0.999f;
}

void Collect(const GameObject& object, std::vector<const MeshRenderer*>& renderers) {
    if (const auto* renderer = object.GetComponent<MeshRenderer>(); renderer && renderer->mesh)
        renderers.push_back(renderer);
    for (const auto& child : object.Children())
        Collect(*child, renderers);
}

} // namespace

Sightline::Sightline(const GameObject& scenery) {
    std::vector<const MeshRenderer*> renderers;
    Collect(scenery, renderers);
    for (const MeshRenderer* renderer : renderers) {
        const Mat4& world = renderer->transform().WorldMatrix();
        const auto& vertices = renderer->mesh->Vertices();
        const auto& indices = renderer->mesh->Indices();
        const auto corner = [&](size_t i) {
            return Vec3(world * Vec4(vertices[indices[i]].position, 1));
        };
        // Three indices make a triangle; one or two left over at the end are ignored.
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            Add({corner(i), corner(i + 1), corner(i + 2)});
    }
}

void Sightline::Add(const Triangle& triangle) {
    const Vec3 low = glm::min(triangle.a, glm::min(triangle.b, triangle.c));
    const Vec3 high = glm::max(triangle.a, glm::max(triangle.b, triangle.c));
    // A triangle dropped here can never block a line. Those kept span at most 26 cells each way.
    if (high.x - low.x > kWidest || high.z - low.z > kWidest)
        return;
    const size_t index = m_triangles.size();
    m_triangles.push_back(triangle);
    // A triangle from x 6 to 18 and z 1 to 5 is filed under three cells, x 0 to 2 at z 0.
    for (int x = CellOf(low.x); x <= CellOf(high.x); ++x)
        for (int z = CellOf(low.z); z <= CellOf(high.z); ++z)
            m_cells[{x, z}].push_back(index);
}

bool Sightline::IsBlocked(Vec3 from, Vec3 to) const {
    const Vec3 low = glm::min(from, to);
    const Vec3 high = glm::max(from, to);
    // A triangle filed under several cells is met several times, but tested once.
    std::set<size_t> tried;
    // The whole rectangle around the segment is searched, not just the cells on its path. A point
    // where the two meet lies within this rectangle and within the triangle's box, so its cell is
    // sure to be visited.
    for (int x = CellOf(low.x); x <= CellOf(high.x); ++x) {
        for (int z = CellOf(low.z); z <= CellOf(high.z); ++z) {
            const auto cell = m_cells.find({x, z});
            if (cell == m_cells.end())
                continue;
            for (const size_t index : cell->second) {
                const Triangle& t = m_triangles[index];
                if (tried.insert(index).second && Crosses(from, to, t.a, t.b, t.c))
                    return true;
            }
        }
    }
    return false;
}

} // namespace bench
