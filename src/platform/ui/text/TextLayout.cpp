#include "platform/ui/text/TextLayout.h"

#include "platform/scene/Engine.h"
#include "platform/ui/text/Markup.h"

namespace {

// All in ems.
constexpr float kCapMiddle = 0.325f; ///< Capitals, icons and sprites are centred on this height.
constexpr float kIconMiddle = 0.375f;
constexpr float kSpriteHeight = 1.25f;
constexpr float kSlant = 0.2f;
constexpr float kTracking = 0.5f; ///< Of the outline's width, to keep outlined letters apart.

constexpr float kShrinkStep = 0.96f;
constexpr float kSlack = 0.5f; ///< Canvas units by which a text may stick out unnoticed.

struct Item {
    TextLayout::Piece piece; ///< Placed with the pen at the origin.
    char32_t character = 0;
    float advance = 0;
};

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float size = 0; ///< Of its biggest item.
};

Item Shape(const Symbol& symbol, const TextStyle& style) {
    FontLibrary& fonts = Service<FontLibrary>();
    Item item{{.size = symbol.size, .colored = symbol.colored, .color = symbol.color},
              symbol.character};
    TextLayout::Piece& piece = item.piece;
    piece.placement.linear = glm::mat2(1, 0, symbol.italic ? kSlant : 0, 1) * symbol.size;
    if (symbol.kind == Symbol::Kind::Sprite) {
        piece.sprite = Resources::Load<Sprite>(symbol.name);
        item.advance = piece.SpriteBounds().Width() * symbol.size;
    } else if (symbol.kind == Symbol::Kind::Icon) {
        piece.glyph = &fonts.Icon(symbol.name);
        piece.placement.offset.y = (kCapMiddle - kIconMiddle) * symbol.size;
        item.advance = symbol.size;
    } else if (symbol.character >= ' ') {
        const float tracking = style.outline * kTracking;
        piece.glyph =
            &fonts.Character(symbol.bold ? Typeface::Bold : Typeface::Regular, symbol.character);
        piece.placement.offset.x =
            (tracking / 2 - (symbol.italic ? kSlant * kCapMiddle : 0)) * symbol.size;
        item.advance = (piece.glyph->advance + tracking) * symbol.size;
    }
    return item;
}

/// Where the line that starts at `begin` ends: at a line feed, at the last space that fits, or
/// inside a word that is wider than the line.
size_t EndOfLine(const std::vector<Item>& items, size_t begin, float maxWidth) {
    size_t lastSpace = begin;
    float width = 0;
    for (size_t i = begin; i < items.size(); ++i) {
        if (items[i].character == '\n')
            return i;
        width += items[i].advance;
        if (items[i].character == ' ')
            lastSpace = i;
        else if (width > maxWidth && i > begin)
            return lastSpace > begin ? lastSpace : i;
    }
    return items.size();
}

struct Block {
    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsWord = false;
};

Block BreakLines(const std::vector<Item>& items, const TextStyle& style, float maxWidth) {
    Block block;
    for (size_t begin = 0; begin < items.size();) {
        const size_t end = EndOfLine(items, begin, maxWidth);
        const char32_t next = end < items.size() ? items[end].character : '\n';
        Line line{begin, end};
        // The blanks at which a line wraps take no room, however many there are.
        while (next == ' ' && line.end > begin && items[line.end - 1].character == ' ')
            --line.end;
        for (size_t i = line.begin; i < line.end; ++i) {
            line.width += items[i].advance;
            line.size = glm::max(line.size, items[i].piece.size);
        }
        if (line.begin == line.end)
            line.size = style.size;
        block.lines.push_back(line);
        block.size = {glm::max(block.size.x, line.width),
                      block.size.y + line.size * style.lineHeight};

        const bool atGap = next == ' ' || next == '\n';
        block.splitsWord |= !atGap;
        begin = end + atGap;
    }
    return block;
}

} // namespace

Rect TextLayout::Piece::SpriteBounds() const {
    return {{0, kCapMiddle - kSpriteHeight / 2},
            {kSpriteHeight * sprite->AspectRatio(), kCapMiddle + kSpriteHeight / 2}};
}

TextLayout::TextLayout(const std::string& markup, const TextStyle& style, Vec2 box) {
    std::vector<Item> items;
    for (const Symbol& symbol : ParseMarkup(markup, style))
        items.push_back(Shape(symbol, style));

    // The gap above the first line and below the last holds no ink, and may stick out.
    const Vec2 gap(0, (style.lineHeight - 1) * style.size);
    const float leastScale = style.minSize > 0 ? glm::min(style.minSize / style.size, 1.0f) : 1;
    float scale = 1;
    Block block;
    for (;; scale = glm::max(scale * kShrinkStep, leastScale)) {
        block = BreakLines(items, style, style.wrap ? (box.x + kSlack) / scale : INFINITY);
        overflows = glm::any(glm::greaterThan((block.size - gap) * scale, box + kSlack));
        if ((!overflows && !block.splitsWord) || scale <= leastScale)
            break;
    }
    size = block.size * scale;

    const float across = static_cast<int>(style.align) / 2.0f;
    float top = box.y - (box.y - size.y) * static_cast<int>(style.verticalAlign) / 2.0f;
    for (const Line& line : block.lines) {
        const float height = line.size * scale * style.lineHeight;
        Vec2 pen((box.x - line.width * scale) * across,
                 top - height / 2 - kCapMiddle * line.size * scale);
        for (size_t i = line.begin; i < line.end; ++i) {
            Piece piece = items[i].piece;
            piece.placement = Affine{glm::mat2(scale), pen} * piece.placement;
            piece.size *= scale;
            if (piece.sprite || (piece.glyph && piece.glyph->region.texture))
                pieces.push_back(std::move(piece));
            pen.x += items[i].advance * scale;
        }
        top -= height;
    }
}
