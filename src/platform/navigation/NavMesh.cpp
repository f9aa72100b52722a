/*
 * Loads a navigation mesh from a file and finds ways over it with Detour. The constructor checks
 * the data piece by piece and throws `ContentError` at the first that fails. `CalculatePath` snaps
 * both ends to the mesh, finds the polygons between them, pulls a straight path through these,
 * samples the ground along it and drops the points that add no shape.
 */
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
constexpr float kStraightness = 0.25f; // Enough that a kerb makes no corner.
constexpr float kHeightSpacing = 10;   // Metres between samples of the ground within a polygon.
const Vec3 kSearchReach{12, 16, 12};   // Tall enough to find the bridge from the ground beneath it.

/// Drops the points that only lie along a straight, even stretch.
std::vector<Vec3> CornersOf(std::span<const Vec3> points) {
    // Needs at least one point. The first and the last are kept in any case.
    std::vector<Vec3> corners{points.front()};
    size_t last = 0;
    for (size_t next = 2; next < points.size(); ++next) {
        const Vec3 along = NormalizeOr(points[next] - points[last], kForward);
        const auto strays = [&](Vec3 point) {
            return glm::length(glm::cross(point - points[last], along)) > kStraightness;
        };
        // Stretches the line from the last corner as far as it will go. Once a point between lies
        // more than 0.25 m off it, sideways or in height, the point before `next` becomes the new
        // corner.
        if (std::ranges::any_of(points.subspan(last, next - last), strays)) {
            last = next - 1;
            corners.push_back(points[last]);
        }
    }
    corners.push_back(points.back());
    return corners;
}

} // namespace

struct NavMesh::Detour {
    // Declared before `mesh` so that it is destroyed after it. The outer vector may grow, as
    // moving a tile's vector leaves its bytes where they are.
    std::vector<std::vector<unsigned char>> tiles; ///< `mesh` points into these.
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;

    // Moves `position` onto the nearest polygon within reach and returns that polygon, or 0 when
    // there is none.
    dtPolyRef Snap(Vec3& position) const {
        dtPolyRef polygon = 0;
        const Vec3 wanted = position;
        query.findNearestPoly(&wanted.x, &kSearchReach.x, &filter, &polygon, &position.x);
        return polygon;
    }

    /// Appends points on the ground of one polygon, from `from` up to but not including `to`.
    void FollowGround(dtPolyRef polygon, Vec3 from, Vec3 to, std::vector<Vec3>& points) const {
        // A stretch of 25 m gives 3 steps, sampled at 0, 8.3 and 16.7 m. One without length gives
        // no steps, so nothing is divided by 0.
        const float steps = std::ceil(glm::distance(from, to) / kHeightSpacing);
        for (float step = 0; step < steps; ++step) {
            const Vec3 level = glm::mix(from, to, step / steps);
            query.closestPointOnPoly(polygon, &level.x, &points.emplace_back(level).x, nullptr);
        }
    }
};

NavMesh::NavMesh(const std::filesystem::path& file) : m_detour(std::make_unique<Detour>()) {
    const std::string bytes = ReadFile(file);
    size_t offset = 0;
    const auto require = [&](bool sound) {
        if (!sound) {
            throw ContentError(file.string() + ": damaged, or not a navigation mesh");
        }
    };
    const auto read = [&](void* target, size_t size) {
        // Compared with what is left, not as `offset + size`, which could overflow. `offset` never
        // passes the end, so the subtraction cannot wrap.
        require(size <= bytes.size() - offset);
        std::memcpy(target, bytes.data() + offset, size);
        offset += size;
    };

    uint32_t checksum = 0;
    require(bytes.size() >= sizeof checksum);
    const std::string_view body(bytes.data(), bytes.size() - sizeof checksum);
    std::memcpy(&checksum, bytes.data() + body.size(), sizeof checksum);
    // Comes before anything in the body is interpreted.
    require(checksum == NavMeshChecksum(body));

    NavMeshFileHeader header;
    read(&header, sizeof header);
    require(header.magic == NavMeshFileHeader::kMagic && header.tileCount <= kMaxTiles);
    const dtNavMeshParams params = header.DetourParams();
    require(dtStatusSucceed(m_detour->mesh.init(&params)));

    for (uint32_t i = 0; i < header.tileCount; ++i) {
        uint32_t size = 0;
        read(&size, sizeof size);
        // The lower bound leaves room for the tile header that Detour reads; the upper one stops a
        // wrong size from allocating more than the whole file.
        require(size >= sizeof(dtMeshHeader) && size <= bytes.size());
        std::vector<unsigned char>& tile = m_detour->tiles.emplace_back(size);
        read(tile.data(), size);
        // With flags of 0 Detour does not take over the tile's memory, which stays with `tiles`.
        require(dtStatusSucceed(
            m_detour->mesh.addTile(tile.data(), static_cast<int>(size), 0, 0, nullptr)));
    }
    require(dtStatusSucceed(m_detour->query.init(&m_detour->mesh, kSearchNodes)));
    // Other areas cost 1 by default, so 10 m off the road weigh as much as 30 m on it.
    m_detour->filter.setAreaCost(kNavAreaOffRoad, kOffRoadCost);
}

// Defined here, where `Detour` is complete, as `unique_ptr` needs that to delete it.
NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::Load(const std::string& path) {
    return std::make_shared<NavMesh>(Resources::PathOf(path + ".nav"));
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
    // Detour also returns a partial way, to the polygon nearest the goal. Only one that ends in
    // `end` counts.
    if (polygonCount == 0 || polygons[polygonCount - 1] != end) {
        return {};
    }
    std::array<Vec3, kMaxCorners> corners;
    std::array<dtPolyRef, kMaxCorners> entered;
    int cornerCount = 0;
    // Asking for all crossings puts a point at each polygon border, so a stretch between two
    // points lies in the one polygon that `FollowGround` takes its heights from.
    m_detour->query.findStraightPath(&from.x, &to.x, polygons.data(), polygonCount, &corners[0].x,
                                     nullptr, entered.data(), &cornerCount, kMaxCorners,
                                     DT_STRAIGHTPATH_ALL_CROSSINGS);
    std::vector<Vec3> points;
    for (int i = 0; i + 1 < cornerCount; ++i)
        m_detour->FollowGround(entered[i], corners[i], corners[i + 1], points);
    // Each stretch leaves out its end, so the goal is still to be added. This also means
    // `CornersOf` gets at least one point.
    points.push_back(to);
    return {CornersOf(points)};
}
