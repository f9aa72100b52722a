#pragma once

#include "platform/graphics/PackedColor.h"

#include <cstdint>
#include <memory>
#include <vector>

class DrawList2D;
class Texture;
struct Frame;

namespace host {

/// What the last frame cost, shadows and UI included.
struct RenderStats {
    int triangles = 0;
    int drawCalls = 0;
    int shadowTiles = 0;       ///< Tiles of the kept shadows drawn again.
    int orderedMeshes = 0;     ///< Meshes whose faces were put in order for the eye.
    int64_t uploadedBytes = 0; ///< Of meshes and pictures, sent to the GPU.
};

/// Draws the running engine's frames with OpenGL ES 3.0. It needs a current context, with a 24-bit
/// depth buffer, for all its life, and a running engine whenever it is made or draws.
class Renderer {
public:
    /// Throws ContentError, as `Draw` does, when a shader is missing or does not compile.
    Renderer();
    ~Renderer();

    /// Lets the running engine's cameras take pictures. The renderer must outlive their use.
    void Attach();

    /// Draws the main camera's view, then `overlay`, into the default framebuffer.
    void Draw(const DrawList2D& overlay, int width, int height);
    /// Waits until the frame is really drawn, for those who time it.
    void Finish();
    /// The frame drawn last; call it before the buffers are swapped.
    std::shared_ptr<Texture> ReadPixels() const;
    RenderStats Stats() const;

    /// For tools that count what a picture shows; the game never calls these, and they cost
    /// nothing until called. Each draws off screen and reads the pixels back, rows from the bottom.
    /// The solid surfaces of `frame` alone: no sky, shadows, see-through surfaces or effects.
    std::vector<PackedColor> DrawSolids(const Frame& frame, int width, int height);
    /// `overlay` alone, laid out for that size, over clear black; the opacity of each pixel is how
    /// much the overlay hides of the picture beneath.
    std::vector<PackedColor> DrawOverlayAlone(const DrawList2D& overlay, int width, int height);

private:
    struct Pipeline;

    std::unique_ptr<Pipeline> m_pipeline;
};

} // namespace host
