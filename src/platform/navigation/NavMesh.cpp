#include "platform/navigation/NavMesh.h"

#include "platform/core/Content.h"
#include "platform/navigation/NavMeshFormat.h"
#include "platform/scene/Resources.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <cstring>
#include <span>

namespace {

constexpr int kMaxPolygons = 1024;
constexpr int kMaxCorners = 1024;
constexpr int kSearchNodes = 8192;
constexpr uint32_t kMaxTiles = 1024;
constexpr float kOffRoadCost = 3;
constexpr float kLevel = 0.3f; // Height changes below this, such as kerbs, need no extra corner.
const Vec3 kSearchReach{12, 16, 12}; // Tall enough to find the bridge from the ground beneath it.

/// Drops the corners that only mark a polygon edge on a straight, level stretch.
std::vector<Vec3> WithoutIdleCorners(std::span<const Vec3> corners) {
    std::vector<Vec3> kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        if (i > 0 && i + 1 < corners.size()) {
            const Vec3 along = NormalizeOr(corners[i + 1] - kept.back(), kForward);
            if (glm::length(glm::cross(corners[i] - kept.back(), along)) < kLevel) {
                continue;
            }
        }
        kept.push_back(corners[i]);
    }
    return kept;
}

} // namespace

struct NavMesh::Detour {
    std::vector<std::vector<unsigned char>> tiles; ///< `mesh` points into these.
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;

    dtPolyRef Snap(Vec3& position) const {
        dtPolyRef polygon = 0;
        const Vec3 wanted = position;
        query.findNearestPoly(&wanted.x, &kSearchReach.x, &filter, &polygon, &position.x);
        return polygon;
    }
};

NavMesh::NavMesh(const std::filesystem::path& file) : m_detour(std::make_unique<Detour>()) {
    const std::string bytes = ReadFile(file);
    size_t offset = 0;
    const auto require = [&](bool sound) {
        if (!sound) {
            throw ContentError(file.string() + ": not a navigation mesh");
        }
    };
    const auto read = [&](void* target, size_t size) {
        require(size <= bytes.size() - offset);
        std::memcpy(target, bytes.data() + offset, size);
        offset += size;
    };

    NavMeshFileHeader header;
    read(&header, sizeof header);
    require(header.magic == NavMeshFileHeader::kMagic && header.tileCount <= kMaxTiles);
    const dtNavMeshParams params = header.DetourParams();
    require(dtStatusSucceed(m_detour->mesh.init(&params)));

    for (uint32_t i = 0; i < header.tileCount; ++i) {
        uint32_t size = 0;
        read(&size, sizeof size);
        require(size >= sizeof(dtMeshHeader) && size <= bytes.size());
        std::vector<unsigned char>& tile = m_detour->tiles.emplace_back(size);
        read(tile.data(), size);
        require(dtStatusSucceed(
            m_detour->mesh.addTile(tile.data(), static_cast<int>(size), 0, 0, nullptr)));
    }
    require(dtStatusSucceed(m_detour->query.init(&m_detour->mesh, kSearchNodes)));
    m_detour->filter.setAreaCost(kNavAreaOffRoad, kOffRoadCost);
}

NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::Load(const std::string& path) {
    return std::make_shared<NavMesh>(Resources::PathOf(path + ".nav"));
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 position) const {
    return m_detour->Snap(position) ? std::optional(position) : std::nullopt;
}

NavMeshPath NavMesh::CalculatePath(Vec3 from, Vec3 to) const {
    const dtPolyRef start = m_detour->Snap(from);
    const dtPolyRef end = m_detour->Snap(to);
    if (!start || !end) {
        return {};
    }
    std::array<dtPolyRef, kMaxPolygons> polygons;
    int polygonCount = 0;
    m_detour->query.findPath(start, end, &from.x, &to.x, &m_detour->filter, polygons.data(),
                             &polygonCount, kMaxPolygons);
    if (polygonCount == 0 || polygons[polygonCount - 1] != end) {
        return {};
    }
    std::array<Vec3, kMaxCorners> corners;
    int cornerCount = 0;
    m_detour->query.findStraightPath(&from.x, &to.x, polygons.data(), polygonCount, &corners[0].x,
                                     nullptr, nullptr, &cornerCount, kMaxCorners,
                                     DT_STRAIGHTPATH_ALL_CROSSINGS);
    return {WithoutIdleCorners(std::span(corners).first(cornerCount))};
}
