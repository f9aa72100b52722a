/*
 * Builds the tiled navigation mesh for driving and writes it to a file. WriteNavMesh gathers
 * triangles from floor, roads and solids, BuildTile runs them through Recast for one tile at a
 * time, and CloseUnreachable then joins the tiles in Detour to find what the roads lead to. The
 * faces are shared read-only by the parallel tile builds; the flood has to wait until they are
 * done, because it crosses tile borders.
 */
#include "bake/city/Navigation.h"

#include "bake/common/Baker.h"
#include "platform/navigation/NavMeshFormat.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace bake {
namespace {

constexpr float kCell = 1;
constexpr float kCellHeight = 0.2f;
constexpr int kTileCells = 96;
constexpr int kMargin = 2; // Cells between the mesh and any wall.
constexpr int kBorder = kMargin + 3;
// 12 cells of 0.2 make 2.4 of headroom, and 2 cells a step of 0.4.
constexpr int kHeadroom = 12; // In cell heights, as is the next.
constexpr int kClimb = 2;
constexpr float kHeightSpacing = 6; // How closely slopes are sampled, and to what error.
constexpr float kHeightError = 0.25f;
// The upward part of a unit normal; 0.92 allows slopes up to about 23 degrees.
constexpr float kLevelNormal = 0.92f;
constexpr float kRoadInset = 3.5f; // Keeps routes that cut a corner off the kerb.

struct Face {
    std::array<Vec3, 3> corners;
    unsigned char area = RC_NULL_AREA;
};

void Collect(std::vector<Face>& faces, const Mesh& mesh, unsigned char area) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        Face face;
        for (size_t n = 0; n < 3; ++n)
            face.corners[n] = mesh.vertices[mesh.indices[i + n]].position;
        const auto& [a, b, c] = face.corners;
        const bool dry = std::min({a.y, b.y, c.y}) > kSeaLevel + 0.4f;
        const bool level = glm::normalize(glm::cross(b - a, c - a)).y > kLevelNormal;
        // Wet or steep faces are kept with the null area instead of being dropped, because they
        // still take up space and can block what lies beneath them.
        face.area = dry && level ? area : RC_NULL_AREA;
        faces.push_back(face);
    }
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Detour's data for one tile; empty where there is nothing to drive on.
std::string BuildTile(const std::vector<Face>& faces, const Bounds& world, glm::ivec2 tile) {
    constexpr int kSize = kTileCells + 2 * kBorder;
    // The grid is 96 + 2 * 5 = 106 cells wide and starts 5 cells early: at -5 for tile 0, at 91
    // for tile 1. The overlap shows a tile its neighbour's ground, so that its edge isn't worn
    // away like a wall.
    const Vec3 min = world.min + Lift(Vec2(tile * kTileCells - kBorder) * kCell);
    const Vec3 max = Lift(Flat(min) + kSize * kCell, world.max.y);
    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);

    bool built =
        rcCreateHeightfield(&context, *field, kSize, kSize, &min.x, &max.x, kCell, kCellHeight);
    // Once a step fails, `built` stays false and the later steps are skipped. Where two tops lie
    // within kClimb cells of each other, Recast keeps the higher area number, so a null face that
    // low doesn't block the floor.
    for (const auto& [corners, area] : faces)
        built = built && rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x,
                                             area, *field, kClimb);
    // Has to come before the compact field is built, which takes over the areas as they are then.
    rcFilterWalkableLowHeightSpans(&context, kHeadroom, *field);
    built = built && rcBuildCompactHeightfield(&context, kHeadroom, kClimb, *field, *open) &&
            rcErodeWalkableArea(&context, kMargin, *open) &&
            rcBuildDistanceField(&context, *open) &&
            rcBuildRegions(&context, *open, kBorder, 16, 400) &&
            rcBuildContours(&context, *open, 1.2f, 0, *contours) &&
            rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh) &&
            rcBuildPolyMeshDetail(&context, *mesh, *open, kHeightSpacing, kHeightError, *heights);
    if (!built)
        throw ContentError("city/plan.json: the navigation mesh could not be built");
    // Provisional: CloseUnreachable clears the flags and sets them again for what can be reached.
    std::fill_n(mesh->flags, mesh->npolys, 1);

    dtNavMeshCreateParams params{.verts = mesh->verts,
                                 .vertCount = mesh->nverts,
                                 .polys = mesh->polys,
                                 .polyFlags = mesh->flags,
                                 .polyAreas = mesh->areas,
                                 .polyCount = mesh->npolys,
                                 .nvp = mesh->nvp,
                                 .detailMeshes = heights->meshes,
                                 .detailVerts = heights->verts,
                                 .detailVertsCount = heights->nverts,
                                 .detailTris = heights->tris,
                                 .detailTriCount = heights->ntris,
                                 .tileX = tile.x,
                                 .tileY = tile.y,
                                 .walkableHeight = kHeadroom * kCellHeight,
                                 .walkableRadius = kMargin * kCell,
                                 .walkableClimb = 1,
                                 .cs = kCell,
                                 .ch = kCellHeight};
    // Recast has already taken the border off these bounds, so they are the tile's own and not the
    // `min` and `max` above.
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    unsigned char* data = nullptr;
    int size = 0;
    // Fails when the tile has no polygons; WriteNavMesh removes the empty strings that result.
    if (!dtCreateNavMeshData(&params, &data, &size))
        return {};
    const std::unique_ptr<unsigned char, void (*)(void*)> owner(data, dtFree);
    return {data, data + size};
}

/// Switches off the polygons that no road leads to: the floors inside buildings, and closed yards.
void CloseUnreachable(std::vector<std::string>& tiles, const NavMeshFileHeader& header) {
    dtNavMesh mesh;
    const dtNavMeshParams params = header.DetourParams();
    mesh.init(&params);
    std::vector<dtPolyRef> open;
    for (std::string& bytes : tiles) {
        dtTileRef added = 0;
        // Without the flag that hands over ownership, Detour works on the string's own bytes. The
        // flags set below therefore land in the tiles that get written, and the strings must not
        // move while `mesh` is in use.
        mesh.addTile(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                     0, 0, &added);
        const dtMeshTile* tile = mesh.getTileByRef(added);
        for (int i = 0; i < tile->header->polyCount; ++i) {
            // Zero doubles as "not visited" for the flood below, so it must be set in every tile
            // before the flood starts.
            tile->polys[i].flags = 0;
            if (tile->polys[i].getArea() == kNavAreaRoad)
                open.push_back(mesh.getPolyRefBase(tile) | i);
        }
    }
    while (!open.empty()) {
        const dtPolyRef polygon = open.back();
        open.pop_back();
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        mesh.getTileAndPolyByRefUnsafe(polygon, &tile, &poly);
        // A polygon can be pushed once for each neighbour; this check ends the loop and keeps the
        // work bounded.
        if (poly->flags != 0)
            continue;
        mesh.setPolyFlags(polygon, 1);
        for (unsigned link = poly->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
            open.push_back(tile->links[link].ref);
    }
}

template <class T>
std::string BytesOf(const T& value) {
    // Copies raw memory in this machine's byte order, so it suits plain values without pointers.
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

} // namespace

void WriteNavMesh(const City& city, const StreetLayout& layout, const std::filesystem::path& file) {
    std::vector<Face> faces;
    Collect(faces, city.floor, kNavAreaOffRoad);
    for (const StreetLayout::Road& road : layout.Roads()) {
        // The ribbon loses 3.5 on either side: a road 14 wide leaves 7, and one of 7 or less
        // leaves nothing to drive on.
        Collect(faces, Ribbon(road.centre, road.width - 2 * kRoadInset, kWhite), kNavAreaRoad);
    }
    for (const Structure& structure : city.structures)
        Collect(faces, structure.solid, RC_NULL_AREA);

    Bounds world = city.floor.GetBounds();
    // Triangles are clipped to the tile's height, so without this rise, obstacles just above the
    // highest floor would be cut away.
    world.max.y += kHeadroom * kCellHeight;
    // Rounded up to cover the edges: 1000 by 700 gives 11 by 8, or 88 tiles, and index 25 is tile
    // (3, 2).
    const glm::ivec2 count = glm::ceil(Flat(world.Size()) / (kTileCells * kCell));
    std::vector<std::string> tiles(count.x * count.y);
    InParallel(tiles.size(), [&](size_t i) {
        tiles[i] = BuildTile(faces, world, {i % count.x, i / count.x});
    });
    // Must come before the header is made, whose count covers just the tiles that are written.
    std::erase(tiles, "");

    const NavMeshFileHeader header{.tileCount = static_cast<uint32_t>(tiles.size()),
                                   .origin = {world.min.x, world.min.y, world.min.z},
                                   .tileSize = kTileCells * kCell};
    CloseUnreachable(tiles, header);
    std::string bytes = BytesOf(header);
    // A tile is preceded by its size in 32 bits, and the checksum at the end covers everything
    // before it, header included.
    for (const std::string& tile : tiles)
        bytes += BytesOf(static_cast<uint32_t>(tile.size())) + tile;
    WriteFile(file, bytes + BytesOf(NavMeshChecksum(bytes)));
}

} // namespace bake
