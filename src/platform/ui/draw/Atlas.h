#pragma once

#include "platform/graphics/PackedColor.h"
#include "platform/ui/Rect.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class Texture;
struct Sprite;

/// A picture's place in a texture.
struct TextureRegion {
    std::shared_ptr<Texture> texture;
    Rect uv{{0, 1}, {1, 0}}; ///< `min` is the picture's bottom left corner.
};

/// Packs the glyphs and the theme's sprites into one texture as they are first used, so that a
/// screen takes a handful of draw calls. Reach it through `Service`.
class Atlas {
public:
    /// `pixels` are rows from the top. Opens a further texture when this one is full.
    TextureRegion Add(int width, int height, std::span<const PackedColor> pixels);

    /// The sprite for drawing at `pixelsPerUnit` of its native size. The atlas has no mipmaps; it
    /// holds a halved copy instead, for each size that has been asked for.
    TextureRegion RegionOf(const Sprite& sprite, float pixelsPerUnit);
    const TextureRegion& White();

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    glm::ivec2 Reserve(int width, int height);

    std::shared_ptr<Texture> m_page;
    std::vector<Shelf> m_shelves;
    std::map<std::string, std::map<int, TextureRegion>> m_sprites; ///< By name and halvings.
    TextureRegion m_white;
};
