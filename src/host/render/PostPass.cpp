/*
 * Lets the world be drawn into an off-screen picture, then copies that to the target with one
 * full-screen draw. `Begin` comes first and `End` after the scene, both with the same `shown`: the
 * size that `Begin` picks stays in `m_used` for `End` to sample. The effects choose the shader
 * variant and its uniforms, and may lower the resolution drawn at, but never change the size
 * allocated.
 */
#include "host/render/PostPass.h"

#include <glm/gtc/type_ptr.hpp>

namespace host {
namespace {

/// How far below itself a pixel may look, as a share of the picture's height.
constexpr float kReach = 0.015f;

bool HasEffects(const Frame& frame) {
    return frame.post != PostEffects{};
}

unsigned FeaturesOf(const Frame& frame) {
    const PostEffects& post = frame.post;
    unsigned features = 0;
    // The colour fringes are blur enough.
    if (post.aberration != 0)
        features |= kAberration;
    else if (frame.quality.smoothEdges)
        features |= kSmoothEdges;
    if (post.contrast != 1 || post.saturation != 1 || post.filter != Vec3(1))
        features |= kGrade;
    return features;
}

} // namespace

bool PostPass::IsNeeded(const Frame& frame) {
    return HasEffects(frame) || frame.quality.smoothEdges || frame.quality.samples > 0;
}

ScenePass::Area PostPass::Begin(const Frame& frame, const ScenePass::Area& shown) {
    const int samples = frame.quality.samples;
    if (!m_picture || !m_picture->Matches(shown.size.x, shown.size.y, samples))
        m_picture.emplace(shown.size.x, shown.size.y, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, m_picture->Framebuffer());

    const float resolution = HasEffects(frame) ? frame.quality.effectResolution : 1;
    m_used = glm::max(glm::round(Vec2(shown.size) * resolution), 1.0f);
    // Leaves out the hidden rows but for a margin that visible pixels may still sample. With 1000
    // rows, 200 of them hidden, and a resolution of 0.5, 500 rows are used and 100 - 7.5 = 92.5
    // becomes 92.
    const float hidden = shown.hiddenRows * resolution - m_used.y * kReach;
    return {m_used, std::max(static_cast<int>(hidden), 0)};
}

void PostPass::End(Gpu& gpu, const Frame& frame, GLuint framebuffer, const ScenePass::Area& shown) {
    const GLuint picture = m_picture->Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, shown.size.x, shown.size.y);
    glScissor(0, shown.hiddenRows, shown.size.x, shown.size.y - shown.hiddenRows);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);

    const PostEffects& post = frame.post;
    const Program& program = gpu.shaders.Use(Shader::Post, FeaturesOf(frame));
    glUniform4f(program.post, post.distortion, post.aberration, post.contrast, post.saturation);
    glUniform4fv(program.color, 1, glm::value_ptr(Vec4(post.filter, 1)));
    const Vec2 size = shown.size;
    // The first two numbers are the share of the picture that was drawn, 0.5 each at half
    // resolution; the last two are the size of one target pixel.
    glUniform4fv(program.source, 1, glm::value_ptr(Vec4(Vec2(m_used) / size, 1.0f / size)));
    glBindTexture(GL_TEXTURE_2D, picture);
    gpu.CoverScreen();
    gpu.HandOver();
    // A texture must not be sampled while it is drawn into, as this one may be after the next
    // `Begin`.
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace host
