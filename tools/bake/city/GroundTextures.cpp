/*
 * Paints the ground pictures texel by texel from coarse random grids, except for the chevron,
 * which is drawn as SVG. Noise makes the grids and Texels runs a brightness function over the
 * picture; the functions draw from the same random stream as the grids, so the order of draws is
 * part of the result.
 */
#include "bake/city/GroundTextures.h"

#include "platform/core/RandomStream.h"

namespace bake {
namespace {

constexpr int kSize = 256;

// One random grey per cell. Sampled across a whole picture, fewer cells give broader blotches.
Picture Noise(int cells, RandomStream& random) {
    Picture noise(cells, cells);
    for (int i = 0; i < cells * cells; ++i)
        noise.At(i % cells, i / cells) = Color(Vec3(random.Value()), 1);
    return noise;
}

template <class Brightness>
Picture Texels(Brightness brightness) {
    Picture picture(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x)
            picture.At(x, y) = Color(Vec3(brightness(x, y)), 1);
    }
    return picture;
}

} // namespace

Picture GrainTexture() {
    RandomStream random;
    const Picture broad = Noise(5, random);
    const Picture fine = Noise(22, random);
    return Texels([&](int x, int y) {
        const Vec2 uv = Vec2(x, y) / static_cast<float>(kSize);
        return 1 - 0.06f * broad.Sample(uv).r - 0.035f * fine.Sample(uv).r -
               0.035f * random.Value();
    });
}

Picture LawnTexture() {
    RandomStream random;
    const Picture broad = Noise(6, random);
    const Picture fine = Noise(19, random);
    return Texels([&](int x, int y) {
        const Vec2 uv = Vec2(x, y) / static_cast<float>(kSize);
        const float lush = 0.72f * broad.Sample(uv).r + 0.28f * fine.Sample(uv).r;
        // Two narrow steps sort the grass into three kinds: 0 below 0.38, 1 between 0.42 and 0.6,
        // and 2 above 0.64.
        const float patches =
            glm::smoothstep(0.38f, 0.42f, lush) + glm::smoothstep(0.6f, 0.64f, lush);
        const float tuft = random.Chance(0.04f) ? 1.2f : 0;
        // Red loses the most, so lusher texels turn greener as well as darker.
        return Vec3(1) - Vec3(0.075f, 0.04f, 0.03f) * (patches + tuft + 0.4f * random.Value());
    });
}

Picture SlabsTexture() {
    constexpr int kSlab = kSize / 8;
    RandomStream random;
    const Picture tones = Noise(kSize / kSlab, random);
    return Texels([&](int x, int y) {
        // Just the first row and column of a slab are joint, so repeated pictures meet with a
        // single line between slabs.
        const bool joint = x % kSlab == 0 || y % kSlab == 0;
        return joint ? 0.84f : 1 - 0.055f * tones.At(x / kSlab, y / kSlab).r;
    });
}

Picture ChevronTexture() {
    return Picture::FromSvg(R"(<svg width="128" height="64">
        <rect width="128" height="64" fill="#0fae5e"/>
        <path d="M14 36 64 2 114 36V62L64 28 14 62Z" fill="#f6ff6a"/>
        <path d="M0 0H6V64H0ZM122 0H128V64H122Z" fill="#ffffff"/></svg>)");
}

} // namespace bake
