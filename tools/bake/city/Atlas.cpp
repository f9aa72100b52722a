/*
 * Paints every tile of the building texture and packs the results into one picture. The Atlas
 * constructor lets a Painter turn each design into a Picture of its own, sorts these by height,
 * and hands them to Pack(), which copies them in and returns their place. Only then do the tiles
 * get their uv. The blank pixel is packed before everything else, because Plain() counts on
 * finding it in the top left corner.
 */
#include "bake/city/Atlas.h"

#include "bake/city/Lettering.h"
#include "platform/core/RandomStream.h"

#include <utility>

namespace bake {
namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1536;
constexpr int kGutter = 8; // Keeps neighbours apart down to the fourth mip level.
const Color kBlank{1, 1, 1, 0};

/// Paints the strokes of a tile. A stroke's rectangle is (x, y, width, height) in percent of a
/// cell, from its top left. A value written "$name" is looked up among the tile's variables.
class Painter {
public:
    explicit Painter(const Content& fonts)
        : m_words(fonts["words"].String()), m_icons(fonts["icons"].String()) {}

    // Sets up the state that Stroke(), Fill() and Put() work on, so those run only from here. One
    // random stream serves all tiles in turn, so a change to one tile can alter the look of those
    // painted after it.
    Picture Paint(const Content& tile, const Content& variables) {
        const glm::ivec2 cells = tile["cells"].Or(Vec2(1));
        m_cellSize = tile["pixels"].AsVec2();
        m_variables = variables;
        m_picture = Picture(cells.x * static_cast<int>(m_cellSize.x),
                            cells.y * static_cast<int>(m_cellSize.y), kBlank);
        for (int cell = 0; cell < cells.x * cells.y; ++cell) {
            // Cells run row by row. In a grid 4 cells wide with cells of 128 x 96 pixels, cell 5
            // is column 1 of row 1 and starts at (128, 96).
            m_corner = Vec2(cell % cells.x, cell / cells.x) * m_cellSize;
            // Drawn once per cell, so that all glass strokes within a cell are equally bright.
            m_glint = m_random.Range(0.86f, 1.14f);
            for (const Content& stroke : tile["strokes"].Items()) {
                if (m_random.Chance(stroke["chance"].Or(1.0f)))
                    Stroke(stroke);
            }
        }
        return m_picture;
    }

private:
    // Resolves one level only: what a variable holds is used as it is, even if it starts with '$'.
    Content Value(const Content& value) const {
        const std::string text = value.String();
        return text.starts_with('$') ? m_variables[text.substr(1)] : value;
    }

    void Stroke(const Content& stroke) {
        const std::vector<Content> area = stroke["in"].Items();
        if (area.size() != 4)
            stroke["in"].Fail("needs x, y, width and height");
        // In a cell of 128 x 96 pixels, an area of [10, 50, 80, 25] becomes 102.4 x 24 pixels at
        // (12.8, 48).
        const Vec2 unit = m_cellSize / 100.0f;
        const Vec2 size = Vec2(area[2].Float(), area[3].Float()) * unit;
        const Color color = Value(stroke["colour"]).AsColor();
        for (int copy = 0; copy < stroke["copies"].Or(1); ++copy) {
            // The step is in percent of a cell as well, and the first copy is not shifted.
            const Vec2 shift = stroke["step"].Or(Vec2()) * static_cast<float>(copy);
            const Vec2 corner = m_corner + (Vec2(area[0].Float(), area[1].Float()) + shift) * unit;
            // Words and icons are centred on the rectangle, whatever size their picture comes out
            // at; a fill covers the rectangle itself.
            if (stroke.Has("text"))
                Stamp(m_words.Text(Value(stroke["text"]).String(), size.y, size.x, color),
                      corner + size / 2.0f);
            else if (stroke.Has("icon"))
                Stamp(m_icons.Icon(Value(stroke["icon"]).String(), size.y, color),
                      corner + size / 2.0f);
            else
                Fill(stroke, corner, size, color);
        }
    }

    void Fill(const Content& stroke, Vec2 corner, Vec2 size, Color top) {
        const Color bottom = stroke.Has("to") ? Value(stroke["to"]).AsColor() : top;
        const bool glass = stroke["glass"].Or(false);
        const bool round = stroke["round"].Or(false);
        const glm::ivec2 min = glm::round(corner);
        // A stroke covers at least one pixel each way, or thin lines would vanish: from 10.2 to
        // 10.4 both ends round to 10, and the end is raised to 11.
        const glm::ivec2 max = glm::max(glm::ivec2(glm::round(corner + size)), min + 1);
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) {
                // Measured from the pixel's centre to the corner before rounding, so it can fall
                // slightly outside 0 to 1. Hence the clamp below.
                const Vec2 along = (Vec2(x, y) + 0.5f - corner) / size;
                Color color = glm::mix(top, bottom, Clamp01(along.y));
                // Distance to the rim, turned into pixels by the height, gives an edge about one
                // pixel soft: the opacity is 0.5 on the rim and 1 from half a pixel inside.
                if (round)
                    color.a *= Clamp01((0.5f - glm::length(along - 0.5f)) * size.y + 0.5f);
                // The glint changes the colour alone. The alpha is still the stroke's coverage,
                // which Put() needs.
                if (glass)
                    color = {glm::min(Vec3(color) * m_glint, 1.0f), color.a};
                Put(x, y, color, glass ? 1 : 0);
            }
        }
    }

    // The ink's alpha acts as coverage and its gloss is 0, so lettering on glass turns matt.
    void Stamp(const Picture& ink, Vec2 centre) {
        const glm::ivec2 corner = centre - Vec2(ink.Width(), ink.Height()) / 2.0f;
        for (int y = 0; y < ink.Height(); ++y) {
            for (int x = 0; x < ink.Width(); ++x)
                Put(corner.x + x, corner.y + y, ink.At(x, y), 0);
        }
    }

    // The colour's alpha says how much of the pixel is covered and is not stored; the gloss takes
    // its place. Glass that half covers a matt pixel leaves a gloss of 0.5. Pixels beyond the
    // picture are dropped, but a stroke that crosses the border of a cell runs on into the next
    // one.
    void Put(int x, int y, Color color, float gloss) {
        if (x >= 0 && y >= 0 && x < m_picture.Width() && y < m_picture.Height())
            m_picture.At(x, y) = glm::mix(m_picture.At(x, y), WithAlpha(color, gloss), color.a);
    }

    Lettering m_words;
    Lettering m_icons;
    RandomStream m_random;
    Content m_variables;
    Picture m_picture;
    Vec2 m_cellSize;
    Vec2 m_corner;
    float m_glint = 1; ///< No two panes catch the light alike.
};

} // namespace

Atlas::Atlas(const Content& description) : m_pixels(kWidth, kHeight, kBlank) {
    Painter painter(description["fonts"]);
    // Holds the address of each tile until its uv is known. That works because a std::map does not
    // move its elements, and m_shops gets its full size before the first address is taken.
    std::vector<std::pair<Tile*, Picture>> pictures;
    const auto paint = [&](Tile& tile, const Content& design, const Content& variables) {
        tile = {.cells = design["cells"].Or(Vec2(1)), .cellSize = design["metres"].Or(Vec2(1))};
        pictures.emplace_back(&tile, painter.Paint(design, variables));
    };
    const Content templates = description["templates"];
    // A tile that is "like" a template takes strokes, cells and metres from the template and only
    // fills in the variables. Any other tile is its own design.
    for (const auto& [name, tile] : description["tiles"].Members())
        paint(m_tiles[name], tile.Has("like") ? templates[tile["like"].String()] : tile, tile);
    const std::vector<Content> shops = description["shops"].Items();
    m_shops.resize(shops.size());
    for (size_t i = 0; i < shops.size(); ++i) {
        paint(m_shops[i].front, templates[shops[i]["like"].String()], shops[i]);
        paint(m_shops[i].awning, templates["awning"], shops[i]);
    }

    // Tall pictures first, so that those sharing a shelf are of similar height and little space is
    // lost. The stable sort keeps equal heights in the order of painting.
    std::ranges::stable_sort(pictures, std::greater(),
                             [](const auto& entry) { return entry.second.Height(); });
    // With its gutter this pixel fills a blank square of 17 x 17 at the origin.
    Pack(Picture(1, 1, kBlank));
    for (const auto& [tile, picture] : pictures)
        tile->uv = Pack(picture);
}

const Tile& Atlas::operator[](const std::string& name) const {
    const auto found = m_tiles.find(name);
    if (found == m_tiles.end())
        throw ContentError("city/atlas.json: there is no tile named " + name);
    return found->second;
}

// Fills shelves from left to right. A shelf is as high as its tallest padded picture, and the next
// one starts right below it.
UvRect Atlas::Pack(const Picture& picture) {
    const glm::ivec2 size(picture.Width(), picture.Height());
    const glm::ivec2 padded = size + 2 * kGutter;
    // At x = 1900 a picture 200 wide needs 216 with its gutters and would end at 2116, past 2048,
    // so it opens a new shelf. The exchange also resets the height for that shelf.
    if (m_cursor.x + padded.x > kWidth)
        m_cursor = {0, m_cursor.y + std::exchange(m_shelfHeight, 0)};
    if (m_cursor.y + padded.y > kHeight)
        throw ContentError("city/atlas.json: the tiles do not fit in the atlas");
    // The clamps repeat the picture's border pixels through the gutter, so that filtering across
    // an edge meets the same colour.
    for (int y = 0; y < padded.y; ++y) {
        for (int x = 0; x < padded.x; ++x)
            m_pixels.At(m_cursor.x + x, m_cursor.y + y) = picture.At(
                std::clamp(x - kGutter, 0, size.x - 1), std::clamp(y - kGutter, 0, size.y - 1));
    }
    // The returned rectangle leaves out the gutter.
    const Vec2 corner = m_cursor + kGutter;
    m_cursor.x += padded.x;
    m_shelfHeight = std::max(m_shelfHeight, padded.y);
    return {corner / Vec2(kWidth, kHeight), (corner + Vec2(size)) / Vec2(kWidth, kHeight)};
}

Mesh Plain(Mesh mesh) {
    mesh.SetUv(Vec2(kGutter) / Vec2(kWidth, kHeight));
    return mesh;
}

} // namespace bake
