/*
 * Provides the shapes that buildings and streets are put together from. The free functions return
 * separate meshes, which callers append to a layer of a Structure or to the city. Most rest on
 * Strip, which joins two rows of points, with Ring closing an outline into such a row. Outlines
 * have to run so that each wall goes from left to right as seen from outside.
 */
#include "bake/city/Structure.h"

#include "bake/common/Shapes.h"

namespace bake {

Structure& Structure::Append(const Structure& other, const Mat4& transform) {
    // A layer that is missing from this list would be lost whenever one structure is put into
    // another.
    for (Mesh Structure::*layer :
         {&Structure::shell, &Structure::detail, &Structure::distant, &Structure::shrubs,
          &Structure::solid, &Structure::canopy, &Structure::screen, &Structure::terrain})
        (this->*layer).Append(other.*layer, transform);
    return *this;
}

void Structure::AddSolid(const Outline& outline, float height) {
    // Starts half a metre below the origin, so that no gap opens under the prism where the ground
    // dips a little.
    solid.Append(Skirt(outline, -0.5f, outline, height, kWhite));
    solid.Append(FlatRoof(outline, height, kWhite));
}

Content Pick(const Content& list, RandomStream& random) {
    const std::vector<Content> items = list.Items();
    if (items.empty())
        list.Fail("needs at least one entry");
    // Relies on Range leaving out its upper bound, which keeps the index below the size.
    return items[random.Range(0, static_cast<int>(items.size()))];
}

Color Shade(Color color, float brightness) {
    return {glm::min(Vec3(color) * brightness, 1.0f), color.a};
}

Outline Moved(Outline outline, Vec2 offset) {
    for (Vec2& point : outline)
        point += offset;
    return outline;
}

Mesh Wall(Vec2 left, Vec2 right, float bottom, float top, const Tile& tile, Color color) {
    const Vec2 size(glm::distance(left, right), top - bottom);
    // Cells are resized to fit: 10 m of wall with cells of 3 m gets 3 cells of 3.33 m. If the tile
    // is 2 cells wide, the quads span 2 cells and 1 cell, and the last shows only half of the
    // tile's width.
    const glm::ivec2 cells = glm::max(glm::round(size / tile.cellSize), 1.0f);
    const auto point = [&](int column, int row) {
        const Vec2 share = Vec2(column, row) / Vec2(cells);
        return Lift(glm::mix(left, right, share.x), glm::mix(bottom, top, share.y));
    };
    const Vec2 uvPerCell = (tile.uv.bottomRight - tile.uv.topLeft) / Vec2(tile.cells);
    Mesh mesh;
    for (int y = 0; y < cells.y; y += tile.cells.y) {
        for (int x = 0; x < cells.x; x += tile.cells.x) {
            const glm::ivec2 n = glm::min(tile.cells, cells - glm::ivec2(x, y));
            mesh.Quad(point(x, y), point(x + n.x, y), point(x + n.x, y + n.y), point(x, y + n.y),
                      color, {tile.uv.topLeft, tile.uv.topLeft + uvPerCell * Vec2(n)});
        }
    }
    return mesh;
}

Mesh Walls(const Outline& outline, float bottom, float top, const Tile& tile, Color color) {
    Mesh mesh;
    for (size_t i = 0; i < outline.size(); ++i)
        mesh.Append(Wall(outline[i], outline[(i + 1) % outline.size()], bottom, top, tile, color));
    return mesh;
}

Mesh Skirt(const Outline& lower, float bottom, const Outline& upper, float top, Color color) {
    // The upper ring goes in as the left row, which turns the faces outwards.
    return Plain(Strip(Ring(upper, top), Ring(lower, bottom), color));
}

Mesh FlatRoof(const Outline& outline, float height, Color color) {
    return Plain(Polygon(outline, color).Move(kUp * height));
}

Mesh Cornice(const Outline& outline, float top, float height, float overhang, Color color) {
    const Outline edge = Offset(outline, overhang);
    // With a top of 10 m and a height of 1 m, the underside slopes out from 9 to 9.4 m and the
    // upright edge fills the rest.
    const float lip = top - height * 0.6f;
    return Skirt(outline, top - height, edge, lip, Shade(color, 0.9f))
        .Append(Skirt(edge, lip, edge, top, color));
}

Mesh Panel(Vec2 size, const Tile& tile, Color color) {
    const float half = size.x / 2;
    Mesh mesh;
    mesh.Quad({-half, 0, 0}, {half, 0, 0}, {half, size.y, 0}, {-half, size.y, 0}, color, tile.uv);
    return mesh;
}

Mesh Strip(const std::vector<Vec3>& left, const std::vector<Vec3>& right, Color color) {
    Mesh mesh;
    // The left row sets the count. A shorter right row makes `at` throw instead of being read past
    // its end.
    for (size_t i = 0; i + 1 < left.size(); ++i)
        mesh.Quad(left[i], right.at(i), right.at(i + 1), left[i + 1], color);
    return mesh;
}

Mesh Ribbon(const Polyline& line, float width, Color color) {
    return Strip(line.Offset(-width / 2).Points(), line.Offset(width / 2).Points(), color);
}

std::vector<Vec3> Ring(const Outline& outline, float height) {
    std::vector<Vec3> ring;
    for (size_t i = 0; i <= outline.size(); ++i)
        ring.push_back(Lift(outline[i % outline.size()], height));
    return ring;
}

} // namespace bake
