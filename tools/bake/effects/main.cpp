/// Bakes the pictures of the particles, the route line and the clouds.

#include "bake/common/Baker.h"
#include "bake/common/Picture.h"
#include "platform/core/RandomStream.h"

#include <algorithm>
#include <cmath>

namespace {

struct Puff {
    Vec2 center; ///< Pixels right of and above the middle of the cloud's flat base.
    float radius = 0;
};

/// A heap of round puffs, tallest near the middle, with the lower ones in front.
std::vector<Puff> HeapPuffs(float width, RandomStream& random) {
    constexpr int kPuffs = 15;
    std::vector<Puff> puffs;
    for (int i = 0; i < kPuffs; ++i) {
        const float along = (i + random.Value()) / kPuffs * 2 - 1;
        const float bulk = 1 - std::abs(along);
        const float radius = width * (0.04f + 0.1f * bulk * random.Range(0.5f, 1.0f));
        const float rise = radius * 0.3f + width * 0.15f * bulk * random.Value();
        puffs.push_back({{along * width * 0.46f, rise}, radius});
    }
    std::ranges::sort(puffs, std::greater(), [](const Puff& puff) { return puff.center.y; });
    return puffs;
}

Color CloudAt(Vec2 point, const std::vector<Puff>& puffs, float width, Color top, Color underside) {
    float cover = 0;
    float light = 0.7f;
    for (const Puff& puff : puffs) {
        const Vec2 offset = (point - puff.center) * Vec2(0.85f, 1);
        const float inside = Clamp01((puff.radius - glm::length(offset)) / 2.5f);
        light = glm::mix(light, Clamp01(0.7f + 0.5f * offset.y / puff.radius), inside);
        cover = std::max(cover, inside);
    }
    light *= glm::mix(0.25f, 1.15f, Clamp01(point.y / (width * 0.13f)));
    return WithAlpha(glm::mix(underside, top, Clamp01(light)), cover * Clamp01(point.y / 4));
}

/// A strip of sky that tiles sideways, with the horizon along its bottom.
bake::Picture PaintClouds(const Content& plan) {
    const glm::ivec2 size = plan["size"].AsVec2();
    const Color top = plan["top"].AsColor();
    const Color underside = plan["underside"].AsColor();
    RandomStream random(plan["seed"].Int());
    const auto pick = [&](const Content& range) {
        return random.Range(range.AsVec2().x, range.AsVec2().y);
    };

    bake::Picture sky(size.x, size.y);
    for (const Content& band : plan["bands"].Items()) {
        const int count = band["count"].Int();
        const Color opacity = WithAlpha(kWhite, band["opacity"].Float());
        for (int i = 0; i < count; ++i) {
            const int middle = (i + random.Value() * 0.7f) * size.x / count;
            const int base = size.y * (1 - pick(band["base"]));
            const int width = pick(band["width"]);
            const std::vector<Puff> puffs = HeapPuffs(width, random);
            for (int y = 0; y < width / 3; ++y)
                for (int x = -width * 0.6f; x < width * 0.6f; ++x)
                    sky.Blend((middle + x + size.x) % size.x, base - y,
                              CloudAt(Vec2(x, y), puffs, width, top, underside) * opacity);
        }
    }
    sky.BleedEdges();
    return sky;
}

void BakeEffects(const bake::Folders& folders) {
    const auto from = folders.content / "effects";
    const auto to = folders.assets / "effects";
    for (const auto& file : bake::ListFiles(from, ".svg")) {
        bake::Picture picture = bake::Picture::ReadSvg(file);
        // Clear pixels are white too, so that the smaller mip levels do not go grey.
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (Color& pixel = picture.At(x, y); pixel.a < 0.02f)
                    pixel = WithAlpha(kWhite, pixel.a);
        picture.WritePng(to / file.filename().replace_extension(".png"));
    }
    PaintClouds(Content::Read(from / "clouds.json")).WritePng(to / "clouds.png");
}

} // namespace

int main(int argc, char** argv) {
    return bake::Run(argc, argv, BakeEffects);
}
