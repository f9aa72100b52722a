/*
 * Copies optional extras onto a material: missing entries reset gloss, scroll and bends, but leave
 * blend and shading as they were.
 */
#include "platform/graphics/MaterialExtras.h"

#include "platform/core/Content.h"
#include "platform/graphics/Material.h"

void ApplyMaterialExtras(const Content& extras, Material& material) {
    material.gloss = extras["gloss"].Or(0.0f);
    material.scroll = extras["scroll"].Or(Vec2(0));
    material.bends = extras["bends"].Or(false);
    if (extras["additive"].Or(false))
        material.blend = BlendMode::Additive;
    if (extras["unlit"].Or(false) || material.blend == BlendMode::Additive)
        material.shading = Shading::Unlit;
    // Later switches win: with "unlit", "water" and "marking" all on, the shading ends as Marking.
    if (extras["water"].Or(false))
        material.shading = Shading::Water;
    if (extras["marking"].Or(false))
        material.shading = Shading::Marking;
}
