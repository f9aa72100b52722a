#pragma once

#include "host/render/Gpu.h"
#include "platform/graphics/Frame.h"

#include <array>
#include <bitset>

namespace host {

/// The sun's shadows around the camera, drawn a little at a time.
///
/// The map holds, for each point of the ground plane, the height of the highest thing between it
/// and the sun. It is pinned to the world and wraps round, so shadows never shimmer, and driving
/// on only costs the tiles that come into range. What stands still is kept in a second copy, from
/// which the patches under moving things are restored each frame before those are drawn again.
class ShadowMap {
public:
    /// Texels across; a multiple of 32.
    explicit ShadowMap(int size);

    /// From the world to the map's u, v (before wrapping) and depth.
    static Mat4 FromWorld(const Frame& frame);

    int Size() const { return m_size; }
    /// Brings the map up to date and binds it to `kShadowUnit`.
    void Update(Gpu& gpu, const Frame& frame);

private:
    static constexpr int kTiles = 8;    ///< To a side; what stands still is redrawn by the tile.
    static constexpr int kPatches = 32; ///< To a side; moving shadows are wiped by the patch.

    struct Layer {
        explicit Layer(int size);

        GlTexture depth;
        GlFramebuffer target;
    };

    struct Placed {
        const std::shared_ptr<Mesh>* mesh;
        Instance instance;
    };

    /// True when a tile that is read this frame was drawn.
    bool RefreshTiles(Gpu& gpu, const Frame& frame);
    void DrawTile(Gpu& gpu, const Frame& frame, glm::ivec2 tile);
    void RestorePatches();
    void DrawMoving(Gpu& gpu, const Frame& frame);
    void MarkPatches(glm::ivec2 first, glm::ivec2 last);
    static void Draw(Gpu& gpu, std::vector<Placed>& casters, const Mat4& toUnitSquare);

    int m_size;
    Layer m_still;
    Layer m_shown;
    std::array<uint64_t, kTiles * kTiles> m_contents{}; ///< A hash of what each tile holds.
    std::bitset<kPatches * kPatches> m_stale;           ///< Where the two layers differ.
};

} // namespace host
