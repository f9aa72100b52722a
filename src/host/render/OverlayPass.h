#pragma once

#include "host/render/Gpu.h"

namespace host {

/// Draws a flat draw list over the bound framebuffer.
class OverlayPass {
public:
    /// What the framebuffer's own opacity becomes: on screen it is left alone.
    enum Opacity { kLeavesOpacity, kKeepsOpacity };

    void Draw(Gpu& gpu, const DrawList2D& list, int width, int height,
              Opacity opacity = kLeavesOpacity);

private:
    GlVertexArray m_layout;
    GlBuffer m_vertices;
    GlBuffer m_indices;
};

} // namespace host
