/*
 * Runs the passes in order: shadows, then the scene, through the post pass if the frame needs it,
 * then the overlay on top. The passes share one `Gpu`, and the screen and captured pictures both
 * go through `DrawWorld`, so they also share the shadow map and the post pass's picture. The two
 * counting tools call a single pass directly and so bypass shadows and effects. While the overlay
 * hides the whole view, the scene is drawn only to rehearse a new quality level.
 */
#include "host/render/Renderer.h"

#include "host/render/OverlayPass.h"
#include "host/render/PostPass.h"
#include "host/render/Rehearsal.h"
#include "host/render/RenderTarget.h"
#include "host/render/ScenePass.h"
#include "host/render/ShadowMap.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DrawList2D.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Engine.h"

namespace host {
namespace {

constexpr GLuint kScreen = 0;

std::vector<PackedColor> ReadBack(GLuint framebuffer, int width, int height) {
    std::vector<PackedColor> pixels(size_t(width) * height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Makes the picture opaque, whatever alpha the passes left in the framebuffer.
std::shared_ptr<Texture> ReadPicture(GLuint framebuffer, int width, int height) {
    std::vector<PackedColor> pixels = ReadBack(framebuffer, width, height);
    for (PackedColor& pixel : pixels)
        pixel.a = 255;
    auto picture = std::make_shared<Texture>(width, height);
    // OpenGL gives the bottom row first and the texture is written from the top, so of 4 rows, row
    // 0 goes to 3 and row 3 to 0.
    for (int row = 0; row < height; ++row)
        picture->Write(0, height - 1 - row, width, 1,
                       std::span(pixels).subspan(size_t(row) * width));
    return picture;
}

} // namespace

struct Renderer::Pipeline {
    Gpu gpu;
    ScenePass scene;
    PostPass post;
    OverlayPass overlay;
    std::optional<ShadowMap> shadows;
    Frame current;
    glm::ivec2 screenSize;
    int rehearsedQuality = 0;

    void DrawView(const Camera& camera, const ScenePass::Area& area);
    void DrawWorld(const Frame& frame, GLuint framebuffer, const ScenePass::Area& area);
    void UpdateShadows(const Frame& frame);
};

void Renderer::Pipeline::DrawView(const Camera& camera, const ScenePass::Area& area) {
    // Behind the splash or a loading screen there is nothing to draw, and a stall goes unnoticed.
    const bool hidden = area.hiddenRows == area.size.y;
    // The exchange runs only while the view is hidden. A level changed during play therefore still
    // differs at the next loading screen and is rehearsed there, once.
    if (hidden && std::exchange(rehearsedQuality, Quality::Level()) == Quality::Level())
        return;
    Service<Graphics>().BuildFrame(camera, static_cast<float>(area.size.x) / area.size.y, current);
    if (hidden)
        Rehearse(current, [&](const Frame& frame) {
            // Keeps the top row open, 719 of 720 being hidden, so that the rehearsed draws do not
            // meet an empty scissor box.
            DrawWorld(frame, kScreen, {area.size, area.size.y - 1});
        });
    else
        DrawWorld(current, kScreen, area);
    // `current` is reused for every frame; emptying the lists lets go of this frame's items but
    // keeps the vectors' memory.
    current.opaque.clear();
    current.transparent.clear();
}

void Renderer::Pipeline::DrawWorld(const Frame& frame, GLuint framebuffer,
                                   const ScenePass::Area& area) {
    // Shadows come first because the scene reads them. Both branches bind their framebuffer
    // afterwards, so it does not matter which one the update leaves bound.
    UpdateShadows(frame);
    const int shadowMapSize = shadows ? shadows->Size() : 0;
    if (PostPass::IsNeeded(frame)) {
        // `Begin` is evaluated as an argument, so its picture is bound before the scene starts to
        // draw.
        scene.Draw(gpu, frame, post.Begin(frame, area), shadowMapSize);
        post.End(gpu, frame, framebuffer, area);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        scene.Draw(gpu, frame, area, shadowMapSize);
    }
}

// Drops the map when shadows are off and makes a new one when the quality asks for another size.
// `DrawWorld` then takes the size from the map itself, or 0 without one.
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

Renderer::Renderer() : m_pipeline(std::make_unique<Pipeline>()) {
    glDisable(GL_DITHER);
    // Builds the overlay's textured shader now, so that a missing or broken file throws here and
    // not in the first `Draw`.
    m_pipeline->gpu.shaders.Use(Shader::Overlay, kTexture);
}

// Defined here because `unique_ptr` needs the complete `Pipeline` to delete it.
Renderer::~Renderer() = default;

void Renderer::Attach() {
    // The lambda holds `this`. It returns null for a picture larger than the device can give a
    // depth buffer.
    Service<Graphics>().capture = [this](const Frame& frame, int width, int height) {
        GLint largest = 0;
        glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
        if (std::max(width, height) > largest)
            return std::shared_ptr<Texture>();
        // No samples here, as glReadPixels cannot read a multisampled framebuffer. If the frame
        // asks for smoothing, the post pass does it in its own picture.
        const RenderTarget target(width, height, 0);
        m_pipeline->DrawWorld(frame, target.Framebuffer(), {{width, height}});
        return ReadPicture(target.Framebuffer(), width, height);
    };
}

void Renderer::Draw(const DrawList2D& overlay, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    Pipeline& pipeline = *m_pipeline;
    pipeline.gpu.BeginFrame();
    pipeline.screenSize = {width, height};
    // A row counts as hidden once about 0.6 of it is covered: 99.7 becomes 100, but 99.5 becomes
    // 99.
    const auto hiddenRows = static_cast<int>(overlay.HiddenHeight(width) + 0.4f);
    if (const Camera* camera = Camera::Main()) {
        pipeline.DrawView(*camera, {{width, height}, std::min(hiddenRows, height)});
    } else if (hiddenRows < height) {
        glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
    glViewport(0, 0, width, height);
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

std::vector<PackedColor> Renderer::DrawSolids(const Frame& frame, int width, int height) {
    const RenderTarget target(width, height, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    // A copy, so that the caller's frame keeps its transparent items.
    Frame solids = frame;
    solids.transparent.clear();
    // Never the shadow map: drawing it again would change what the next frame has left to do.
    m_pipeline->scene.Draw(m_pipeline->gpu, solids, {{width, height}}, 0);
    return ReadBack(target.Framebuffer(), width, height);
}

std::vector<PackedColor> Renderer::DrawOverlayAlone(const DrawList2D& overlay, int width,
                                                    int height) {
    const RenderTarget target(width, height, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    glViewport(0, 0, width, height);
    // Starts from alpha 0, to which `kKeepsOpacity` adds each layer's cover.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    m_pipeline->overlay.Draw(m_pipeline->gpu, overlay, width, height, OverlayPass::kKeepsOpacity);
    return ReadBack(target.Framebuffer(), width, height);
}

} // namespace host
