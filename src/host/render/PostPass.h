#pragma once

#include "host/render/RenderTarget.h"
#include "host/render/ScenePass.h"

namespace host {

/// Smooths edges and applies the effects, for which the world is first drawn off screen.
class PostPass {
public:
    static bool IsNeeded(const Frame& frame);

    /// Binds the off-screen picture, and gives the part of it that stands for `shown`.
    ScenePass::Area Begin(const Frame& frame, const ScenePass::Area& shown);
    /// Fills `shown` of `framebuffer`, which stays bound, from that picture.
    void End(Gpu& gpu, const Frame& frame, GLuint framebuffer, const ScenePass::Area& shown);

private:
    /// Always of the full size, so that nothing is allocated when an effect sets in.
    std::optional<RenderTarget> m_picture;
    glm::ivec2 m_used;
};

} // namespace host
