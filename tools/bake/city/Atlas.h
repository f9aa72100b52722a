#pragma once

#include "bake/common/Mesh.h"
#include "bake/common/Picture.h"
#include "platform/core/Content.h"

#include <map>

namespace bake {

/// A picture in the atlas: a grid of like cells, such as the window bays of a facade.
struct Tile {
    UvRect uv;
    glm::ivec2 cells{1, 1};
    Vec2 cellSize{1, 1}; ///< What one cell should measure on a wall, in metres.
};

/// The one texture of all buildings and props, painted from atlas.json. Its opacity is gloss: 1 on
/// glass and 0 on walls. Walls are painted white, for the vertex colour to tint.
class Atlas {
public:
    struct Shop {
        Tile front;
        Tile awning;
    };

    explicit Atlas(const Content& description);

    /// Throws ContentError.
    const Tile& operator[](const std::string& name) const;
    const std::vector<Shop>& Shops() const { return m_shops; }
    const Picture& Pixels() const { return m_pixels; }

private:
    UvRect Pack(const Picture& picture);

    Picture m_pixels;
    std::map<std::string, Tile> m_tiles;
    std::vector<Shop> m_shops;
    glm::ivec2 m_cursor{0, 0};
    int m_shelfHeight = 0;
};

/// The mesh with its faces pointed at the atlas's blank corner, so that only their colour shows.
Mesh Plain(Mesh mesh);

} // namespace bake
