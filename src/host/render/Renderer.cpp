#include "host/render/Renderer.h"

#include "host/render/OverlayPass.h"
#include "host/render/RenderTarget.h"
#include "host/render/ScenePass.h"
#include "host/render/ShadowMap.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Engine.h"

#include <glm/gtc/type_ptr.hpp>

namespace host {
namespace {

constexpr GLuint kScreen = 0;

std::shared_ptr<Texture> ReadPicture(GLuint framebuffer, int width, int height) {
    std::vector<PackedColor> pixels(size_t(width) * height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (PackedColor& pixel : pixels)
        pixel.a = 255;
    auto picture = std::make_shared<Texture>(width, height);
    for (int row = 0; row < height; ++row)
        picture->Write(0, height - 1 - row, width, 1,
                       std::span(pixels).subspan(size_t(row) * width));
    return picture;
}

} // namespace

struct Renderer::Pipeline {
    Gpu gpu;
    ScenePass scene;
    OverlayPass overlay;
    std::optional<ShadowMap> shadows;
    std::optional<RenderTarget> offscreen;
    Frame current;
    glm::ivec2 screenSize;

    void DrawWorld(const Frame& frame, GLuint framebuffer, int width, int height);
    void UpdateShadows(const Frame& frame);
    void PostProcess(const Frame& frame, GLuint picture, GLuint framebuffer);
};

void Renderer::Pipeline::DrawWorld(const Frame& frame, GLuint framebuffer, int width, int height) {
    UpdateShadows(frame);
    const int samples = frame.quality.samples;
    const bool effects = frame.post != PostEffects{};
    const bool direct = !effects && !frame.quality.smoothEdges && samples == 0;
    const float resolution = effects ? frame.quality.effectResolution : 1;
    const glm::ivec2 size = glm::max(glm::round(Vec2(width, height) * resolution), 1.0f);
    if (!direct && !(offscreen && offscreen->Matches(size.x, size.y, samples)))
        offscreen.emplace(size.x, size.y, samples);

    glBindFramebuffer(GL_FRAMEBUFFER, direct ? framebuffer : offscreen->Framebuffer());
    glViewport(0, 0, size.x, size.y);
    scene.Draw(gpu, frame, shadows ? shadows->Size() : 0);
    glViewport(0, 0, width, height);
    if (!direct)
        PostProcess(frame, offscreen->Resolve(), framebuffer);
}

void Renderer::Pipeline::UpdateShadows(const Frame& frame) {
    const int size = frame.quality.shadowMapSize;
    if (size <= 0) {
        shadows.reset();
        return;
    }
    if (!shadows || shadows->Size() != size)
        shadows.emplace(size);
    shadows->Update(gpu, frame);
}

void Renderer::Pipeline::PostProcess(const Frame& frame, GLuint picture, GLuint framebuffer) {
    const PostEffects& post = frame.post;
    unsigned features = frame.quality.smoothEdges ? kSmoothEdges : 0u;
    if (post.aberration != 0)
        features |= kAberration;
    if (post.contrast != 1 || post.saturation != 1 || post.filter != Vec3(1))
        features |= kGrade;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    const Program& program = gpu.shaders.Use(Shader::Post, features);
    glUniform4f(program.post, post.distortion, post.aberration, post.contrast, post.saturation);
    glUniform4fv(program.color, 1, glm::value_ptr(Vec4(post.filter, 1)));
    glBindTexture(GL_TEXTURE_2D, picture);
    gpu.CoverScreen();
    glBindTexture(GL_TEXTURE_2D, 0);
}

Renderer::Renderer() : m_pipeline(std::make_unique<Pipeline>()) {
    glDisable(GL_DITHER);
    m_pipeline->gpu.shaders.Use(Shader::Overlay, kTexture);
}

Renderer::~Renderer() = default;

void Renderer::Attach() {
    Service<Graphics>().capture = [this](const Frame& frame, int width, int height) {
        GLint largest = 0;
        glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
        if (std::max(width, height) > largest)
            return std::shared_ptr<Texture>();
        const RenderTarget target(width, height, 0);
        m_pipeline->DrawWorld(frame, target.Framebuffer(), width, height);
        return ReadPicture(target.Framebuffer(), width, height);
    };
}

void Renderer::Draw(const DrawList2D& overlay, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    Pipeline& pipeline = *m_pipeline;
    pipeline.gpu.stats = {};
    pipeline.screenSize = {width, height};
    if (const Camera* camera = Camera::Main()) {
        Frame& frame = pipeline.current;
        Service<Graphics>().BuildFrame(*camera, static_cast<float>(width) / height, frame);
        pipeline.DrawWorld(frame, kScreen, width, height);
        frame.opaque.clear();
        frame.transparent.clear();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    pipeline.overlay.Draw(pipeline.gpu, overlay, width, height);
    pipeline.gpu.DropUnused();
}

void Renderer::Finish() {
    glFinish();
}

std::shared_ptr<Texture> Renderer::ReadPixels() const {
    return ReadPicture(kScreen, m_pipeline->screenSize.x, m_pipeline->screenSize.y);
}

RenderStats Renderer::Stats() const {
    return m_pipeline->gpu.stats;
}

} // namespace host
