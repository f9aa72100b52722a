#pragma once

#include <cstdint>
#include <memory>

class DrawList2D;
class Texture;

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

private:
    struct Pipeline;

    std::unique_ptr<Pipeline> m_pipeline;
};

} // namespace host
