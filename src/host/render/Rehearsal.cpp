/*
 * Adds a mesh without extent in each late look to its own copy of the frame, then passes that copy
 * to `draw` once for each of five effect mixes.
 */
#include "host/render/Rehearsal.h"

#include "platform/graphics/QuadBuilder.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Resources.h"

namespace host {
namespace {

Material Look(Shading shading, BlendMode blend, std::shared_ptr<Texture> texture = nullptr,
              bool bends = false) {
    Material material;
    material.shading = shading;
    material.blend = blend;
    material.texture = std::move(texture);
    material.bends = bends;
    return material;
}

std::vector<Material> LateLooks() {
    // Tiny textures will do, because the shader variant depends on whether a material has a
    // texture and not on what it shows.
    const auto glyphs = std::make_shared<Texture>(2, 2);
    const auto pattern = std::make_shared<Texture>(2, 2);
    pattern->repeat = pattern->mipmaps = true;
    std::vector<Material> looks{
        Look(Shading::Water, BlendMode::Opaque),
        Look(Shading::Unlit, BlendMode::Opaque, pattern),
        Look(Shading::Unlit, BlendMode::Additive),
        Look(Shading::DistanceField, BlendMode::Blend, glyphs),
        // The gardens' plants, which the first view of the city may not reach.
        Look(Shading::Lit, BlendMode::Opaque, nullptr, true),
    };
    for (const auto& [name, entry] : Resources::Table("tuning/materials").Members())
        looks.push_back(*Resources::Load<Material>(name));
    return looks;
}

} // namespace

void Rehearse(Frame frame, const std::function<void(const Frame&)>& draw) {
    const auto speck = std::make_shared<Mesh>();
    QuadBuilder quad;
    // With zero vectors for its sides the quad covers no pixels, yet it still goes through a real
    // draw call.
    quad.AddPicture(frame.eye, Vec3(0), Vec3(0), kWhite);
    quad.MoveInto(*speck);
    const std::vector<Material> looks = LateLooks();
    // The items point into `looks`, which must therefore neither grow nor go away before the last
    // draw.
    for (const Material& look : looks)
        (look.IsTransparent() ? frame.transparent : frame.opaque).push_back({speck, 0, &look});

    // Distortion alone adds no shader feature but forces the post pass; a saturation of 0 adds
    // grading, and aberration takes the place of edge smoothing.
    for (const PostEffects& effects :
         {PostEffects{}, PostEffects{.distortion = 1}, PostEffects{.saturation = 0},
          PostEffects{.aberration = 1}, PostEffects{.aberration = 1, .saturation = 0}}) {
        frame.post = effects;
        draw(frame);
    }
}

} // namespace host
