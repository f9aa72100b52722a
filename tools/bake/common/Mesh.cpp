/*
 * Builds and reshapes indexed triangle meshes. Vertices and indices grow together: each adding
 * method notes the vertex count first and offsets its new indices by it. Later steps rely on whole
 * triples of indices, one per triangle. Flat shading splits shared vertices so that every corner
 * has its own, smooth shading works on that split form, and welding joins equal vertices again.
 * Texture projection reads the normals, so shading has to come before it.
 */
#include "bake/common/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <string_view>
#include <tuple>

namespace bake {
namespace {

/// Along the face's normal, and twice as long as its area.
Vec3 AreaVector(Vec3 a, Vec3 b, Vec3 c) {
    return glm::cross(b - a, c - a);
}

// The length is twice the area, so the limit is an area of 5e-10. A right triangle with legs of
// 0.001 gives 1e-6 and passes.
bool HasArea(Vec3 a, Vec3 b, Vec3 c) {
    return glm::length(AreaVector(a, b, c)) > 1e-9f;
}

/// Equal for positions within a tenth of a millimetre of the same grid point.
std::tuple<int, int, int> PositionKey(Vec3 position) {
    // Rounding lets corners with small float differences meet: 0.12341 and 0.12344 both land in
    // cell 1234.
    const glm::ivec3 cell = glm::round(position * 10000.0f);
    return {cell.x, cell.y, cell.z};
}

} // namespace

Mat4 At(Vec3 position, Vec3 pitchYawRoll, Vec3 scale) {
    return At(position, FromEuler(pitchYawRoll), scale);
}

Mat4 At(Vec3 position, Quat rotation, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

Bounds Mesh::GetBounds() const {
    if (vertices.empty())
        return {};
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

Mesh& Mesh::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    if (!HasArea(a.position, b.position, c.position))
        return *this;
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
    return *this;
}

Mesh& Mesh::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const Vec3 area = AreaVector(a, b, c);
    // The tiny floor avoids dividing by zero; the overload called next then drops such a triangle.
    const Vec3 normal = area / std::max(glm::length(area), 1e-20f);
    return Triangle({a, normal, {}, color}, {b, normal, {}, color}, {c, normal, {}, color});
}

Mesh& Mesh::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, UvRect uv) {
    // The diagonals give a normal even when two neighbouring corners coincide, as they do at the
    // tip of a lathed shape. For a unit square in x and y the product is (0, 0, 2), which faces
    // +z.
    const Vec3 area = glm::cross(c - a, d - b);
    const Vec3 normal = area / std::max(glm::length(area), 1e-20f);
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {{a, normal, {uv.topLeft.x, uv.bottomRight.y}, color},
                                     {b, normal, uv.bottomRight, color},
                                     {c, normal, {uv.bottomRight.x, uv.topLeft.y}, color},
                                     {d, normal, uv.topLeft, color}});
    // Each half is tested by itself, so a quad with one collapsed side still yields a triangle.
    // All four vertices stay even if neither half is used; Weld removes them.
    if (HasArea(a, b, c))
        indices.insert(indices.end(), {first, first + 1, first + 2});
    if (HasArea(a, c, d))
        indices.insert(indices.end(), {first, first + 2, first + 3});
    return *this;
}

Mesh& Mesh::Append(const Mesh& other) {
    // Growing a vector from its own elements would invalidate the range being read, so a mesh
    // appended to itself is copied first.
    if (&other == this)
        return Append(Mesh(other));
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t index : other.indices)
        indices.push_back(first + index);
    return *this;
}

Mesh& Mesh::Append(const Mesh& other, const Mat4& transform) {
    return Append(Mesh(other).Transform(transform));
}

Mesh& Mesh::AppendPair(const Mesh& other, const Mat4& transform) {
    Mesh placed = Mesh(other).Transform(transform);
    // The mirror is applied after the placing, so its plane is x = 0 of the receiving mesh and not
    // of `other`.
    Append(placed);
    return Append(placed.Transform(glm::scale(Mat4(1), {-1, 1, 1})));
}

Mesh& Mesh::Transform(const Mat4& transform) {
    const glm::mat3 linear(transform);
    // Normals need the inverse transpose to stay perpendicular under uneven scaling. With scale
    // (2, 1, 1), normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the stretched edge
    // (2, -1, 0). No axis may be scaled to 0, as there would be no inverse.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : vertices) {
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.normal = NormalizeOr(forNormals * vertex.normal, kUp);
    }
    // A mirroring transform turns anticlockwise corners clockwise, so their order has to be
    // restored.
    if (glm::determinant(linear) < 0)
        ReverseWinding();
    return *this;
}

Mesh& Mesh::Move(Vec3 offset) {
    for (Vertex& vertex : vertices)
        vertex.position += offset;
    return *this;
}

Mesh& Mesh::Flip() {
    for (Vertex& vertex : vertices)
        vertex.normal = -vertex.normal;
    ReverseWinding();
    return *this;
}

Mesh& Mesh::Paint(Color color) {
    for (Vertex& vertex : vertices)
        vertex.color = color;
    return *this;
}

Mesh& Mesh::SetUv(Vec2 uv) {
    for (Vertex& vertex : vertices)
        vertex.uv = uv;
    return *this;
}

// The axis is chosen per vertex from its normal; ties go to y, then x. The signs keep the picture
// unmirrored on opposite walls, and v is negated because it runs downwards. With 2 metres per
// tile, (3, 1, 5) facing +z gets (1.5, -0.5).
Mesh& Mesh::ProjectUv(float metresPerTile) {
    for (Vertex& vertex : vertices) {
        const Vec3 facing = glm::abs(vertex.normal);
        const Vec3 p = vertex.position / metresPerTile;
        if (facing.y >= facing.x && facing.y >= facing.z)
            vertex.uv = {p.x, p.z};
        else if (facing.x >= facing.z)
            vertex.uv = {vertex.normal.x > 0 ? -p.z : p.z, -p.y};
        else
            vertex.uv = {vertex.normal.z > 0 ? p.x : -p.x, -p.y};
    }
    return *this;
}

Mesh& Mesh::ShadeFlat() {
    // A shared vertex can hold just one normal, so corners are split first. Afterwards the indices
    // count 0, 1, 2 and so on, which ShadeSmooth relies on.
    Unshare();
    for (size_t i = 0; i < vertices.size(); i += 3) {
        Vertex* face = &vertices[i];
        const Vec3 area = AreaVector(face[0].position, face[1].position, face[2].position);
        face[0].normal = face[1].normal = face[2].normal =
            area / std::max(glm::length(area), 1e-20f);
    }
    return *this;
}

Mesh& Mesh::ShadeSmooth(float creaseAngle) {
    ShadeFlat();
    // Each face counts by its angle at the corner, so the way a quad was split makes no difference.
    struct Share {
        Vec3 normal;
        float weight;
    };
    std::map<std::tuple<int, int, int>, std::vector<Share>> meeting;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const size_t face = i - i % 3;
        const Vec3 corner = vertices[i].position;
        // Wraps within the triangle: for i = 5 the face starts at 3, and the other corners are 3
        // and 4.
        const Vec3 next = NormalizeOr(vertices[face + (i + 1) % 3].position - corner, kUp);
        const Vec3 last = NormalizeOr(vertices[face + (i + 2) % 3].position - corner, kUp);
        // Rounding can push the dot product just past 1, where acos has no result.
        const float angle = std::acos(glm::clamp(glm::dot(next, last), -1.0f, 1.0f));
        meeting[PositionKey(corner)].push_back({vertices[i].normal, angle});
    }
    // Cosine falls as the angle grows, hence the `>=` below. At 40 degrees the limit is about
    // 0.77, so box faces, whose dot product is 0, keep a hard edge.
    const float limit = std::cos(glm::radians(creaseAngle));
    for (Vertex& vertex : vertices) {
        Vec3 sum;
        for (const Share& share : meeting[PositionKey(vertex.position)])
            if (glm::dot(share.normal, vertex.normal) >= limit)
                sum += share.normal * share.weight;
        vertex.normal = NormalizeOr(sum, vertex.normal);
    }
    return Weld();
}

Mesh& Mesh::Weld() {
    static_assert(sizeof(Vertex) == 12 * sizeof(float), "Padding would spoil the comparison");
    // The keys point into `vertices`, which must therefore stay untouched until the loop is done.
    std::unordered_map<std::string_view, uint32_t> known;
    known.reserve(vertices.size());
    std::vector<Vertex> kept;
    for (uint32_t& index : indices) {
        const Vertex& vertex = vertices[index];
        const std::string_view bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
        const auto [entry, isNew] = known.try_emplace(bytes, kept.size());
        if (isNew)
            kept.push_back(vertex);
        // If vertices 0 and 2 are equal, indices 0, 1, 2 become 0, 1, 0.
        index = entry->second;
    }
    vertices = std::move(kept);
    return *this;
}

void Mesh::Unshare() {
    std::vector<Vertex> corners;
    corners.reserve(indices.size());
    for (uint32_t& index : indices) {
        corners.push_back(vertices[index]);
        index = static_cast<uint32_t>(corners.size() - 1);
    }
    vertices = std::move(corners);
}

void Mesh::ReverseWinding() {
    for (size_t i = 0; i < indices.size(); i += 3)
        std::swap(indices[i + 1], indices[i + 2]);
}

} // namespace bake
