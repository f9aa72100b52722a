/*
 * Sorts a mesh's triangles so that near ones are drawn first and the depth test can reject what
 * lies behind them. Each sub-mesh is cut into runs of connected triangles, each run is ranked by
 * its bounds, and the runs are written back within the sub-mesh's own range, so its first index
 * and count stay valid.
 */
#include "host/render/FaceOrder.h"

#include <algorithm>
#include <span>

namespace host {
namespace {

constexpr float kFloorThickness = 0.01f;
constexpr float kBehindEverything = 10000;

/// Triangles that share vertices. They stay together, so that those are placed only once.
struct Face {
    std::span<const uint32_t> indices;
    float rank = 0;
};

// A triangle joins when it shares an index with the one just before it: 0 1 2, 2 1 3, 4 5 6 gives
// a length of 6. Needs a non-empty range whose size is a multiple of 3.
size_t FaceLength(std::span<const uint32_t> indices) {
    size_t length = 3;
    while (length < indices.size() &&
           std::ranges::find_first_of(indices.subspan(length, 3), indices.subspan(length - 3, 3)) !=
               indices.subspan(length, 3).end())
        length += 3;
    return length;
}

float RankOf(const Mesh& mesh, std::span<const uint32_t> face, Vec3 eye) {
    Bounds bounds;
    for (const uint32_t index : face)
        bounds.Add(mesh.Vertices()[index].position);
    // A floor is hidden by whatever stands or lies on it, however near it reaches.
    const bool isFloor = bounds.Size().y < kFloorThickness && bounds.max.y < eye.y;
    // Floors sort after everything nearer than 10000, highest first: with the eye at 2, a road at
    // 0.1 ranks 10001.9 and the ground at 0 ranks 10002.
    return isFloor ? kBehindEverything + eye.y - bounds.max.y : bounds.DistanceTo(eye);
}

} // namespace

std::vector<uint32_t> IndicesNearToFar(const Mesh& mesh, Vec3 eye) {
    std::vector<uint32_t> ordered = mesh.Indices();
    for (const SubMesh& part : mesh.SubMeshes()) {
        std::vector<Face> faces;
        // Indices left over after the last whole triangle are not sorted; they keep their place in
        // the copy.
        auto rest = std::span(mesh.Indices()).subspan(part.firstIndex, part.indexCount / 3 * 3);
        while (!rest.empty()) {
            const auto face = rest.first(FaceLength(rest));
            faces.push_back({face, RankOf(mesh, face, eye)});
            rest = rest.subspan(face.size());
        }
        std::ranges::stable_sort(faces, {}, &Face::rank);
        auto next = ordered.begin() + part.firstIndex;
        for (const Face& face : faces)
            next = std::ranges::copy(face.indices, next).out;
    }
    return ordered;
}

} // namespace host
