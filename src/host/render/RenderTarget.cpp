/*
 * Without multisampling, draws go straight into the texture; with it, they go into multisampled
 * buffers that `Resolve` merges into that texture.
 */
#include "host/render/RenderTarget.h"

#include <algorithm>

namespace host {

// `m_samples` keeps the count asked for and not the lowered one. Asking for 8 where the device
// allows 4 thus still satisfies `Matches` next time, and no new target is made each frame.
RenderTarget::RenderTarget(int width, int height, int samples)
    : m_width(width), m_height(height), m_samples(samples) {
    glBindTexture(GL_TEXTURE_2D, m_color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? m_resolved : m_drawn);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // Colour and depth go through the same clamp, since a framebuffer is complete only if their
    // sample counts agree. A count of 0 gives plain storage.
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format,
                                         width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, m_drawn);
    attach(m_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (samples > 0)
        attach(m_sampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
}

// With samples this changes the bound framebuffers, so callers bind their own afterwards.
GLuint RenderTarget::Resolve() {
    if (m_samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_drawn);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolved);
        glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    return m_color;
}

} // namespace host
