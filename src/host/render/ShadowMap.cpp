/*
 * Draws depth into two layers of the same size: still casters go into one a tile at a time, and
 * moving casters go into the other, over patches copied from the first. A tile is drawn again when
 * the hash of what belongs in it changes. Both kinds of drawing mark the patches where the layers
 * then differ, and copying clears the marks, so the copy has to come between one frame's moving
 * casters and the next's. Tiles and patches are numbered by world position and wrapped into the
 * map by their low bits.
 */
#include "host/render/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <bit>

namespace host {
namespace {

/// The heights that 16 bits of depth tell apart, to a centimetre.
constexpr float kHighest = 590;
constexpr float kLowest = -60;
/// The share of the map's width, from its centre, that surface.frag reads.
constexpr float kReadRadius = 3.0f / 8;

uint64_t Mix(uint64_t hash, uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15;
    return hash ^ hash >> 29;
}

// Hashes the bits of the floats, so the smallest change of a coordinate gives another hash.
uint64_t Mix(uint64_t hash, Vec2 value) {
    return Mix(hash,
               uint64_t{std::bit_cast<uint32_t>(value.x)} << 32 | std::bit_cast<uint32_t>(value.y));
}

// The mesh counts by its address, version and index count, so a mesh that is changed in place
// under a new version gives a new hash.
uint64_t HashOf(const ShadowCaster& caster) {
    const Mesh& mesh = **caster.mesh;
    const uint64_t shape = Mix(mesh.Indices().size(), uint64_t{mesh.Version()});
    return Mix(Mix(Mix(shape, reinterpret_cast<uintptr_t>(&mesh)), caster.min), caster.max);
}

// Rounds down rather than towards zero, so cells keep their size across the origin: with cells of
// 20, -5 is in cell -1 and 5 in cell 0.
glm::ivec2 CellOf(Vec2 point, float cellSize) {
    return glm::floor(point / cellSize);
}

/// `count` is a power of two.
int WrappedIndex(glm::ivec2 cell, int count) {
    // The mask also wraps negative cells upwards, which % would not: with a count of 8, cell (9,
    // -1) becomes column 1 of row 7, index 57.
    return (cell.y & (count - 1)) * count + (cell.x & (count - 1));
}

// Both ends are included. A range whose last cell lies before its first visits nothing, which
// RefreshTiles relies on for casters outside its window.
template <class Visit>
void ForEachCell(glm::ivec2 first, glm::ivec2 last, Visit visit) {
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            visit(glm::ivec2(x, y));
}

// Measures from the centre to the nearest point of the box, which is the centre itself when the
// box contains it.
bool ReachesReadArea(const Frame& frame, Vec2 min, Vec2 max) {
    const Vec2 nearest = glm::clamp(frame.shadowCenter, min, max);
    return glm::distance(nearest, frame.shadowCenter) < frame.shadowSpan * kReadRadius;
}

} // namespace

ShadowMap::Layer::Layer(int size) {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    // Repeating lets coordinates beyond 0 to 1 wrap round the map, as FromWorld leaves them
    // unwrapped.
    SetSampling(GL_LINEAR, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

ShadowMap::ShadowMap(int size) : m_size(size), m_still(size), m_shown(size) {}

// Height slides a point along the ground by ShadowPoint(kUp) for each unit, and depth runs from 0
// at kHighest to 1 at kLowest. A height of 265 gives (590 - 265) / 650 = 0.5. Higher things are
// thus nearer and win the depth test.
Mat4 ShadowMap::FromWorld(const Frame& frame) {
    const float scale = 1 / frame.shadowSpan;
    const float range = kHighest - kLowest;
    return {Vec4(scale, 0, 0, 0), Vec4(frame.ShadowPoint(kUp) * scale, -1 / range, 0),
            Vec4(0, scale, 0, 0), Vec4(0, 0, kHighest / range, 1)};
}

void ShadowMap::Update(Gpu& gpu, const Frame& frame) {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW); // With x to the right and z up, the ground is seen from below.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the sun, so that a lit surface does not shadow
    // itself.
    glPolygonOffset(1, 2);

    // On a software renderer, copying between the layers waits until all that was drawn into them
    // is done, so it comes before this frame draws there. Only a tile that is read already is
    // copied at once; one got ready ahead is copied at the start of the next frame.
    RestorePatches();
    if (RefreshTiles(gpu, frame))
        RestorePatches();
    DrawMoving(gpu, frame);
    gpu.HandOver();

    glDisable(GL_POLYGON_OFFSET_FILL);
    glFrontFace(GL_CCW);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, m_shown.depth);
    // Leaves the main unit active, so that a later glBindTexture does not replace the shadow map.
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
}

bool ShadowMap::RefreshTiles(Gpu& gpu, const Frame& frame) {
    const float tileSize = frame.shadowSpan / kTiles;
    // Rounds the centre to the nearest tile border. With a span of 160 and a centre at 33, tiles
    // are 20 wide and the window is tiles -2 to 5, or -40 to 120. It reaches at least 3.5 tiles to
    // each side, more than the 3 that are read.
    const glm::ivec2 first = CellOf(frame.shadowCenter + tileSize / 2, tileSize) - kTiles / 2;
    const glm::ivec2 last = first + kTiles - 1;

    std::array<uint64_t, kTiles * kTiles> wanted{};
    for (const ShadowCaster& caster : frame.casters)
        if (!caster.moves)
            ForEachCell(glm::max(CellOf(caster.min, tileSize), first),
                        glm::min(CellOf(caster.max, tileSize), last),
                        [&, hash = HashOf(caster)](glm::ivec2 tile) {
                            // A sum does not depend on the order of the casters. The eight tiles
                            // to a side are consecutive, so no two of them share a slot.
                            wanted[WrappedIndex(tile, kTiles)] += hash;
                        });

    // The tiles that are not read yet are got ready one a frame, which spreads the cost evenly.
    int spare = 1;
    bool readSoon = false;
    ForEachCell(first, last, [&](glm::ivec2 tile) {
        const int slot = WrappedIndex(tile, kTiles);
        const Vec2 min = Vec2(tile) * tileSize;
        // The tile's own bounds are hashed too, so a slot is redrawn when it passes to another
        // part of the world, even if both parts are empty. A change of ShadowPoint(kUp) outdates
        // the whole map.
        const uint64_t hash =
            Mix(Mix(Mix(wanted[slot], min), min + tileSize), frame.ShadowPoint(kUp));
        if (hash == m_contents[slot])
            return;
        const bool read = ReachesReadArea(frame, min, min + tileSize);
        // Tiles that are read do not use up the spare one, as the right side is then not
        // evaluated. A tile passed over keeps its old hash and is tried again next frame.
        if (read || spare-- > 0) {
            DrawTile(gpu, frame, tile);
            m_contents[slot] = hash;
            readSoon |= read;
        }
    });
    return readSoon;
}

void ShadowMap::DrawTile(Gpu& gpu, const Frame& frame, glm::ivec2 tile) {
    ++gpu.stats.shadowTiles;
    const float tileSize = frame.shadowSpan / kTiles;
    std::vector<Placed> casters;
    for (const ShadowCaster& caster : frame.casters)
        if (!caster.moves &&
            glm::clamp(tile, CellOf(caster.min, tileSize), CellOf(caster.max, tileSize)) == tile)
            casters.push_back({caster.mesh, ToInstance(*caster.world)});

    const int side = m_size / kTiles;
    // With a map of 2048, tile (9, -1) has its corner at (256, 1792).
    const glm::ivec2 corner = (tile & (kTiles - 1)) * side;
    glBindFramebuffer(GL_FRAMEBUFFER, m_still.target);
    glViewport(corner.x, corner.y, side, side);
    glScissor(corner.x, corner.y, side, side);
    // glClear ignores the viewport, so without the scissor it would wipe the other tiles too.
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Stretches the tile's part of the unwrapped map to the unit square: for tile 9, u from 1.125
    // to 1.25 becomes 0 to 1.
    const Mat4 toTile =
        glm::scale(glm::translate(Mat4(1), Vec3(-tile, 0)), Vec3(kTiles, kTiles, 1));
    Draw(gpu, casters, toTile * FromWorld(frame));
    // The scissor would also clip the blits of RestorePatches.
    glDisable(GL_SCISSOR_TEST);

    constexpr int kPatchesPerTile = kPatches / kTiles;
    MarkPatches(tile * kPatchesPerTile, (tile + 1) * kPatchesPerTile - 1);
}

void ShadowMap::MarkPatches(glm::ivec2 first, glm::ivec2 last) {
    // A range wider than the map would only come round to the same patches again, so it is cut to
    // one lap.
    ForEachCell(first, glm::min(last, first + kPatches - 1),
                [this](glm::ivec2 patch) { m_stale.set(WrappedIndex(patch, kPatches)); });
}

void ShadowMap::RestorePatches() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_still.target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_shown.target);
    const int side = m_size / kPatches;
    for (int row = 0; row < kPatches; ++row) {
        for (int first = 0; first < kPatches; ++first) {
            int end = first;
            while (end < kPatches && m_stale[row * kPatches + end])
                ++end;
            // Neighbouring stale patches of a row are copied in one blit. On a map of 2048,
            // patches 4 to 6 of row 2 are x 256 to 448 and y 128 to 192.
            const glm::ivec4 run = glm::ivec4(first, row, end, row + 1) * side;
            if (end > first)
                glBlitFramebuffer(run.x, run.y, run.z, run.w, run.x, run.y, run.z, run.w,
                                  GL_DEPTH_BUFFER_BIT, GL_NEAREST);
            // The loop's own step then skips `end`, which is either a patch known to be up to date
            // or the end of the row.
            first = end;
        }
    }
    m_stale.reset();
}

void ShadowMap::DrawMoving(Gpu& gpu, const Frame& frame) {
    const float span = frame.shadowSpan;
    std::vector<Placed> casters;
    for (const ShadowCaster& caster : frame.casters) {
        if (!caster.moves || !ReachesReadArea(frame, caster.min, caster.max))
            continue;
        // Marked now so that the next frame's first RestorePatches wipes this shadow, wherever the
        // caster has gone by then.
        MarkPatches(CellOf(caster.min, span / kPatches), CellOf(caster.max, span / kPatches));
        // A shadow that lies across the map's border is drawn on both sides of it.
        ForEachCell(CellOf(caster.min, span), CellOf(caster.max, span), [&](glm::ivec2 lap) {
            Mat4 world = *caster.world;
            // Moves the caster back by whole spans into the map's 0 to 1. With a span of 160, one
            // from 150 to 170 is drawn there and again at -10 to 10.
            world[3] -= Vec4(lap.x, 0, lap.y, 0) * span;
            casters.push_back({caster.mesh, ToInstance(world)});
        });
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_shown.target);
    glViewport(0, 0, m_size, m_size);
    Draw(gpu, casters, FromWorld(frame));
}

void ShadowMap::Draw(Gpu& gpu, std::vector<Placed>& casters, const Mat4& toUnitSquare) {
    if (casters.empty())
        return;
    // Takes 0 to 1 to the -1 to 1 of clip space, for depth as well.
    const Mat4 toTarget = glm::scale(glm::translate(Mat4(1), Vec3(-1)), Vec3(2)) * toUnitSquare;
    glUniformMatrix4fv(gpu.shaders.Use(Shader::Shadow).toTarget, 1, GL_FALSE,
                       glm::value_ptr(toTarget));

    // Brings equal meshes together so that each takes one instanced draw. The instances are
    // gathered after sorting because `first` indexes both lists.
    std::ranges::sort(casters, {}, [](const Placed& caster) { return caster.mesh->get(); });
    std::vector<Instance> instances;
    for (const Placed& caster : casters)
        instances.push_back(caster.instance);
    gpu.SetInstances(instances);
    for (size_t first = 0, end = 0; first < casters.size(); first = end) {
        const std::shared_ptr<Mesh>& mesh = *casters[first].mesh;
        while (end < casters.size() && *casters[end].mesh == mesh)
            ++end;
        gpu.DrawMesh(mesh, {0, static_cast<uint32_t>(mesh->Indices().size())}, first, end - first);
    }
}

} // namespace host
