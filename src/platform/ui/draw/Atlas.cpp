/*
 * Packs small pictures side by side on shelves, which are rows of a large texture page, and hands
 * out where they lie. Sprites and the plain white pixel are kept after their first use; both go
 * through Add, which gets a place from Reserve and writes the pixels there. When a page is full a
 * new one takes over, while regions already handed out keep the old page alive through their
 * shared pointer.
 */
#include "platform/ui/draw/Atlas.h"

#include "platform/graphics/Texture.h"
#include "platform/ui/Sprite.h"

#include <algorithm>

namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
constexpr int kLargestSide = 300; ///< Bigger pictures are drawn from their own texture.
constexpr int kShelfStep = 16;
constexpr int kMostHalvings = 4;

/// The mean of a block of pixels. Clear ones count for little, but enough to keep their colour.
PackedColor Average(const Texture& source, glm::ivec2 from, glm::ivec2 to) {
    glm::uvec4 sum{0};
    unsigned opacity = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (const PackedColor& pixel :
             source.Pixels().subspan(y * source.Width() + from.x, to.x - from.x)) {
            sum += glm::uvec4(pixel.r, pixel.g, pixel.b, 1) * (pixel.a + 1u);
            opacity += pixel.a;
        }
    }
    // The weights are opacity plus one, so an entirely clear block still has a divisor. An opaque
    // red pixel beside a clear black one gives red 255 * 256 / 257 = 254 and opacity 255 / 2 =
    // 127.
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a,
            opacity / ((to.x - from.x) * (to.y - from.y))};
}

std::vector<PackedColor> Shrunk(const Texture& source, glm::ivec2 size) {
    const glm::ivec2 full(source.Width(), source.Height());
    std::vector<PackedColor> pixels;
    for (glm::ivec2 at(0); at.y < size.y; ++at.y)
        for (at.x = 0; at.x < size.x; ++at.x)
            pixels.push_back(Average(source, at * full / size, (at + 1) * full / size));
    return pixels;
}

} // namespace

TextureRegion Atlas::Add(int width, int height, std::span<const PackedColor> pixels) {
    // The rim repeats the edge, so that filtering never reads a neighbour.
    std::vector<PackedColor> framed;
    for (int y = -1; y <= height; ++y)
        for (int x = -1; x <= width; ++x)
            framed.push_back(
                pixels[glm::clamp(y, 0, height - 1) * width + glm::clamp(x, 0, width - 1)]);

    // Reserve may put a new page in m_page, so it has to run before the page is written to or
    // stored in the region.
    const glm::ivec2 corner = Reserve(width + 2, height + 2);
    m_page->Write(corner.x, corner.y, width + 2, height + 2, framed);
    const Vec2 topLeft = Vec2(corner + 1);
    return {m_page,
            {(topLeft + Vec2(0, height)) / m_page->Size(),
             (topLeft + Vec2(width, 0)) / m_page->Size()}};
}

TextureRegion Atlas::RegionOf(const Sprite& sprite, float pixelsPerUnit) {
    const Texture& source = *sprite.texture;
    if (!sprite.inAtlas)
        return {sprite.texture};

    const float texelsPerPixel = source.Width() / glm::max(sprite.size.x * pixelsPerUnit, 1.0f);
    // The 0.2 favours the smaller copy when it is nearly big enough. 256 texels on 70 pixels are
    // 3.66 to one, whose log2 of 1.87 becomes 2.07, hence two halvings and a copy 64 wide.
    const int halvings =
        glm::clamp(static_cast<int>(glm::log2(texelsPerPixel) + 0.2f), 0, kMostHalvings);
    const glm::ivec2 size = glm::max(glm::ivec2(source.Size()) >> halvings, 1);
    if (glm::max(size.x, size.y) > kLargestSide)
        return {sprite.texture};

    TextureRegion& region = m_sprites[sprite.name][halvings];
    if (!region.texture) {
        region = Add(size.x, size.y, Shrunk(source, size));
        sprite.texture->ReleasePixels();
    }
    return region;
}

const TextureRegion& Atlas::White() {
    if (!m_white.texture)
        m_white = Add(1, 1, {&kPackedWhite, 1});
    return m_white;
}

glm::ivec2 Atlas::Reserve(int width, int height) {
    // A height of 20 rounds up to a shelf of 32, and may also go on an existing shelf of up to 48,
    // which bounds the wasted room.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= shelfHeight * 3 / 2 &&
               candidate.used + width <= kPageWidth;
    });
    if (shelf == m_shelves.end()) {
        int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
        if (!m_page || top + shelfHeight > kPageHeight) {
            m_page = std::make_shared<Texture>(kPageWidth, kPageHeight);
            m_page->name = "UI atlas";
            m_shelves.clear();
            top = 0;
        }
        shelf = m_shelves.insert(m_shelves.end(), {top, shelfHeight});
    }
    shelf->used += width;
    return {shelf->used - width, shelf->top};
}
