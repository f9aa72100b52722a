#pragma once

#include "host/render/Gpu.h"
#include "platform/graphics/Frame.h"

namespace host {

/// Draws a frame's solid surfaces, the sky behind them and the see-through ones in front, into the
/// bound framebuffer.
class ScenePass {
public:
    ScenePass();

    /// The lower left part of the framebuffer that the view fills, in pixels.
    struct Area {
        glm::ivec2 size;
        int hiddenRows = 0; ///< From the bottom; they are left as they are.
    };

    /// `shadowMapSize` is that of the bound shadow map, or 0.
    void Draw(Gpu& gpu, const Frame& frame, const Area& area, int shadowMapSize);

private:
    void SetFrameUniforms(const Frame& frame, int shadowMapSize);
    void DrawItems(Gpu& gpu, const Frame& frame, std::span<const DrawItem> items,
                   unsigned features);
    void DrawSky(Gpu& gpu, const Frame& frame, const Area& area);

    GlBuffer m_uniforms;
    std::shared_ptr<Texture> m_clouds;
    std::vector<Instance> m_instances;
};

} // namespace host
