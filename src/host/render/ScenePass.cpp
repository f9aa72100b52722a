/*
 * Draws a frame in a fixed order: solid items, sky, then transparent items. The solids fill the
 * depth buffer, which the later steps test against but no longer write. Uniforms for the whole
 * frame go into one buffer first, and each material then picks a shader variant from its own needs
 * and from what the quality level offers. Items are drawn as instances, with neighbours merged
 * where mesh, material and winding agree, so the order of the frame's lists decides how many draws
 * there are.
 */
#include "host/render/ScenePass.h"

#include "host/render/FrameUniforms.h"
#include "host/render/ShadowMap.h"
#include "platform/graphics/Texture.h"

#include <glm/gtc/type_ptr.hpp>

namespace host {
namespace {

/// From (x, y, 0, 1) on the screen to the direction that is seen there.
Mat4 ScreenToSight(const Mat4& viewProjection) {
    // A sight direction has no position, so only the 3x3 parts of the x, y and w rows matter, and
    // the depth row is dropped. The inverse turns (x, y, 1) back into a direction; its third
    // column goes into the fourth of the result, which makes the input (x, y, 0, 1).
    const Mat4 rows = glm::transpose(viewProjection);
    const glm::mat3 toScreen =
        glm::transpose(glm::mat3(Vec3(rows[0]), Vec3(rows[1]), Vec3(rows[3])));
    const glm::mat3 back = glm::inverse(toScreen);
    return {Vec4(back[0], 0), Vec4(back[1], 0), Vec4(0), Vec4(back[2], 0)};
}

/// The share of the screen's height, from its bottom, in which no sky above the horizon is seen.
float LowestHorizon(const Mat4& viewProjection) {
    // The row that gives the height of a sight direction: rise.x * x + rise.y * y + rise.w, with x
    // and y from -1 to 1.
    const Vec4 rise = glm::transpose(ScreenToSight(viewProjection))[1];
    // If height does not grow up the screen, no bottom part can be ruled out.
    if (rise.y <= 0)
        return 0;
    // Solves for a height of 0 at the side edge where the horizon lies lowest. A level view
    // without roll gives 0.5; looking down with rise.w = -0.2 and rise.y = 0.5 gives 0.7.
    return Clamp01(0.5f - 0.5f * (rise.w + std::abs(rise.x)) / rise.y);
}

// `row` must not exceed the area's height, as glScissor rejects a negative size.
void DrawOnlyAbove(int row, const ScenePass::Area& area) {
    glScissor(0, row, area.size.x, area.size.y - row);
}

// A negative determinant means that the transform turns the winding of the faces round.
bool IsMirrored(const DrawItem& item) {
    return glm::determinant(glm::mat3(item.world)) < 0;
}

// Winding counts as well, because one draw call has a single front face setting.
bool CanShareDraw(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.subMesh == b.subMesh && a.material == b.material &&
           IsMirrored(a) == IsMirrored(b);
}

/// Reorders at most one of the large meshes near by, which keeps the frame time even.
void OrderFacesOfOneMesh(Gpu& gpu, const Frame& frame) {
    constexpr float kLarge = 30;
    constexpr float kNear = 180;
    const auto& items = frame.opaque;
    // Stops at the first item too far away, which relies on the solids being sorted from near to
    // far.
    for (size_t i = 0; i < items.size() && items[i].distance < kNear; ++i) {
        const DrawItem& item = items[i];
        // A copy that shares the previous item's draw also shares its mesh, which was just tried.
        const bool isCopy = i > 0 && CanShareDraw(item, items[i - 1]);
        // The eye is brought into the mesh's own space, where its faces lie.
        if (!isCopy && glm::length(item.mesh->LocalBounds().Size()) > kLarge &&
            gpu.OrderFaces(item.mesh, glm::inverse(item.world) * Vec4(frame.eye, 1)))
            return;
    }
}

bool ShowsDecal(const Material& material) {
    return material.useDecal && material.decalMap;
}

/// `offered` is what the pass and the quality level add, where the material has a use for it.
unsigned FeaturesOf(const Material& material, unsigned offered) {
    unsigned features = material.texture ? kTexture : 0u;
    if (ShowsDecal(material))
        features |= kDecal;
    if (material.blend == BlendMode::Cutout)
        features |= kCutout;
    if (material.blend == BlendMode::Additive)
        features |= kAdditive;
    if (material.bends)
        features |= kBends;

    // Unlit looks return before these bits are added. Water takes shadows only if soft ones are
    // offered: `kShadow` alone gives it none.
    const unsigned shadows = offered & (kShadow | kSoftShadow);
    switch (material.shading) {
    case Shading::Unlit: return features | kUnlit;
    case Shading::DistanceField:
        return features | kUnlit | (material.texture ? kDistanceField : 0u);
    case Shading::Water: return features | kWater | (offered & kSoftShadow ? shadows : 0);
    case Shading::Marking: return features | kMarking | shadows;
    case Shading::Lit: break;
    }
    // What is textured is a building, whose flat walls fill much of the screen.
    const bool coarse = material.texture && (offered & kVertexGloss);
    if (material.gloss > 0)
        features |= (coarse ? kVertexGloss : kGloss) | (offered & kBlended);
    return features | shadows;
}

void UseMaterial(Gpu& gpu, const Material& material, unsigned offered, float time) {
    const Program& program = gpu.shaders.Use(Shader::Surface, FeaturesOf(material, offered));
    glUniform4fv(program.color, 1, glm::value_ptr(material.color));
    glUniform4fv(program.glow, 1, glm::value_ptr(WithAlpha(material.emission, material.gloss)));
    // Only the fraction counts for a repeating texture, and it keeps the offset small however long
    // the game runs: 0.25 * 10 = 2.5 becomes 0.5.
    glUniform2fv(program.uvOffset, 1, glm::value_ptr(glm::fract(material.scroll * time)));
    if (material.texture)
        gpu.Bind(material.texture);
    if (ShowsDecal(material))
        gpu.Bind(material.decalMap, kDecalUnit);

    SetEnabled(GL_CULL_FACE, !material.doubleSided);
    SetEnabled(GL_POLYGON_OFFSET_FILL, material.shading == Shading::Marking);
    const bool adds = material.blend == BlendMode::Additive;
    // Additive looks add to the picture without dimming it. The framebuffer's alpha is left alone
    // either way.
    glBlendFuncSeparate(GL_SRC_ALPHA, adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

} // namespace

ScenePass::ScenePass() : m_clouds(Texture::Load("effects/clouds")) {
    m_clouds->repeat = true;
}

void ScenePass::Draw(Gpu& gpu, const Frame& frame, const Area& area, int shadowMapSize) {
    SetFrameUniforms(frame, shadowMapSize);
    unsigned features = frame.quality.fineReflections ? 0u : kVertexGloss;
    if (shadowMapSize > 0)
        features |= kShadow | (frame.quality.softShadows ? kSoftShadow : 0u);

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Must come before the clear, which skips the depth buffer while the mask is off, as the end
    // of this method leaves it.
    glDepthMask(GL_TRUE);
    // Negative offsets pull faces towards the eye. `UseMaterial` enables them for markings alone,
    // which would otherwise flicker against the surface they lie on.
    glPolygonOffset(-1, -4);
    glViewport(0, 0, area.size.x, area.size.y);
    // Below the horizon this is all there is of the sky.
    const Color& haze = frame.environment.horizon;
    glClearColor(haze.r, haze.g, haze.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    DrawOnlyAbove(area.hiddenRows, area);
    OrderFacesOfOneMesh(gpu, frame);
    DrawItems(gpu, frame, frame.opaque, features);

    // Transparent surfaces are still hidden by solid ones but must not hide each other, so depth
    // is tested and no longer written.
    glDepthMask(GL_FALSE);
    DrawSky(gpu, frame, area);
    glEnable(GL_BLEND);
    DrawItems(gpu, frame, frame.transparent, features | kBlended);
    glDisable(GL_SCISSOR_TEST);
}

void ScenePass::SetFrameUniforms(const Frame& frame, int shadowMapSize) {
    const Environment& light = frame.environment;
    // With the haze from 100 to 500 the scale is 0.0025 and the offset -0.25, so a distance of 100
    // gives 0, 300 gives 0.5 and 500 gives 1.
    const float hazeScale = 1 / (light.hazeEnd - light.hazeStart);
    // Without a shadow map the size is 0, and the lower bound avoids dividing by it.
    const float texel = 1.0f / std::max(shadowMapSize, 1);
    const Flattening& flat = frame.flattening;
    const FrameUniforms uniforms{
        .viewProjection = frame.viewProjection,
        .toSky = ScreenToSight(frame.viewProjection),
        .eye = {frame.eye, frame.time},
        .toSun = {light.toSun, 0},
        .sunLight = light.sunLight,
        .skyLight = light.skyLight,
        .groundLight = light.groundLight,
        .zenith = WithAlpha(light.zenith, light.clouds),
        .horizon = light.horizon,
        .groundReflection = WithAlpha(light.groundReflection, light.softboxes),
        .haze = {hazeScale, -light.hazeStart * hazeScale, 0, 0},
        .toShadow = ShadowMap::FromWorld(frame),
        .shadowArea = {frame.shadowCenter / frame.shadowSpan, texel, texel * frame.shadowSpan},
        .flatFoot = {flat.foot, flat.radius},
        .flatReach = {flat.reach.x, flat.rise, flat.reach.z, flat.kept},
    };
    FillBuffer(GL_UNIFORM_BUFFER, m_uniforms, std::span(&uniforms, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, ShaderLibrary::kFrameBinding, m_uniforms);
}

void ScenePass::DrawItems(Gpu& gpu, const Frame& frame, std::span<const DrawItem> items,
                          unsigned features) {
    m_instances.clear();
    // One instance per item in the same order, so an item's index below is also its instance's
    // index.
    for (const DrawItem& item : items)
        m_instances.push_back(ToInstance(item.world));
    gpu.SetInstances(m_instances);

    for (size_t first = 0, end = 0; first < items.size(); first = end) {
        const DrawItem& item = items[first];
        // The first item always matches itself, so each round moves on by at least one. Items A,
        // A, B give the draws (0, 2) and (2, 1). Only neighbours merge, which keeps the order of
        // the transparent items.
        while (end < items.size() && CanShareDraw(item, items[end]))
            ++end;
        // Runs that differ only in mesh or winding keep the material already set.
        if (first == 0 || item.material != items[first - 1].material)
            UseMaterial(gpu, *item.material, features, frame.time);
        glFrontFace(IsMirrored(item) ? GL_CW : GL_CCW);
        gpu.DrawMesh(item.mesh, item.mesh->SubMeshes()[item.subMesh], first, end - first);
    }
    // Back to the defaults, as the sky and later passes do not set these themselves.
    glFrontFace(GL_CCW);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePass::DrawSky(Gpu& gpu, const Frame& frame, const Area& area) {
    // The cast rounds down, so a row that is partly sky is still drawn. Everything lower keeps the
    // haze colour of the clear.
    const int horizon = static_cast<int>(LowestHorizon(frame.viewProjection) * area.size.y);
    DrawOnlyAbove(std::max(horizon, area.hiddenRows), area);
    gpu.shaders.Use(Shader::Sky, kSky);
    gpu.Bind(m_clouds);
    gpu.CoverScreen();
    // The transparent items drawn next may reach below the horizon, so the wider limit is put
    // back.
    DrawOnlyAbove(area.hiddenRows, area);
}

} // namespace host
