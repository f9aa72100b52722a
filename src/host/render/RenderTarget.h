#pragma once

#include "host/render/GlObject.h"

namespace host {

/// An off-screen picture with a depth buffer.
class RenderTarget {
public:
    /// Takes fewer samples when the device has no more.
    RenderTarget(int width, int height, int samples);

    bool Matches(int width, int height, int samples) const {
        return m_width == width && m_height == height && m_samples == samples;
    }

    GLuint Framebuffer() const { return m_drawn; }
    /// The texture with what was drawn, its samples merged.
    GLuint Resolve();

private:
    int m_width;
    int m_height;
    int m_samples;
    GlFramebuffer m_drawn;
    GlFramebuffer m_resolved;
    GlTexture m_color;
    GlRenderbuffer m_sampledColor;
    GlRenderbuffer m_depth;
};

} // namespace host
