/*
 * Lays out marked-up text and paints its glyphs and inline pictures. Layouts are made on demand
 * and held in two caches, one for the drawn rectangle and one for the preferred size, so that
 * asking for one does not throw away the other. New text or a new prefix empties both before the
 * event is raised.
 */
#include "platform/ui/Text.h"

#include "platform/ui/draw/Painter.h"
#include "platform/ui/text/Markup.h"
#include "platform/ui/text/TextLayout.h"

namespace {

constexpr float kEndless = 1e5f;

/// Draws the glyph `swell` ems fatter than it is, on no more of its field than that needs.
void PaintGlyph(Painter& painter, const TextLayout::Piece& piece, Vec2 origin, float swell,
                Color color) {
    constexpr float kReach = FontLibrary::kReach;
    const Glyph& glyph = *piece.glyph;
    const float pixelsPerEm = glm::max(piece.size * painter.PixelsPerUnit(), 1.0f);
    // The amount is zero or less, so the quad never outgrows the field. With no swell at 50 pixels
    // per em it is 0.02 - kReach, which leaves one pixel of margin.
    const Rect inked = glyph.bounds.Grown(Vec2(glm::min(swell + 1 / pixelsPerEm - kReach, 0.0f)));

    std::array<Painter::Corner, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 point = inked.PointAt(kUnitCorners[i]);
        corners[i] = {origin + piece.placement(point),
                      (point - glyph.bounds.min) / glyph.bounds.Size(), color};
    }
    const float sharpness = 2 * kReach * pixelsPerEm;
    // The ramp must reach nothing by the end of the field, or tiny text would show its quads.
    const float edge = glm::max(0.5f - swell / (2 * kReach), 0.5f / sharpness);
    // Above its floor, the edge is 0.5 for a swell of 0 and 0.25 for a swell of half kReach: a
    // lower edge takes in more of the field.
    painter.Quad(glyph.region, corners, {edge, sharpness});
}

} // namespace

void Text::SetText(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    m_drawn = m_measured = {};
    onLayoutChanged.Raise();
}

void Text::SetPrefix(std::string markup) {
    m_prefix = std::move(markup);
    m_drawn = m_measured = {};
    onLayoutChanged.Raise();
}

std::string Text::PlainText() const {
    return StripMarkup(m_text);
}

bool Text::Overflows() const {
    return LaidOut(m_drawn, rectTransform().Size()).overflows;
}

Vec2 Text::PreferredSize() const {
    // Wrapped text keeps its present width and asks for height; unwrapped text is free both ways.
    return LaidOut(m_measured, {style.wrap ? rectTransform().Size().x : kEndless, kEndless}).size;
}

const TextLayout& Text::LaidOut(Cache& cache, Vec2 box) const {
    // The style is a public field that can change without a call here, so it is compared on each
    // use. The text is not, so its setters must empty the caches.
    if (!cache.layout || cache.style != style || cache.box != box)
        cache = {std::make_shared<TextLayout>(m_prefix + m_text, style, box), style, box};
    return *cache.layout;
}

void Text::Paint(Painter& painter, const Rect& rect) {
    const auto& pieces = LaidOut(m_drawn, rect.Size()).pieces;
    const auto paintBehind = [&](float drop) {
        for (const auto& piece : pieces)
            if (piece.glyph)
                PaintGlyph(painter, piece, rect.min - Vec2(0, drop * piece.size), style.outline,
                           WithAlpha(style.outlineColor, style.outlineColor.a * color.a));
    };
    // Back to front: shadow, outline, text. The shadow is as fat as the outline, and a shadow of
    // 0.1 drops a piece of size 40 by 4 units.
    if (style.shadow > 0)
        paintBehind(style.shadow);
    if (style.outline > 0)
        paintBehind(0);

    for (const auto& piece : pieces) {
        if (piece.glyph) {
            PaintGlyph(painter, piece, rect.min, 0,
                       piece.colored ? WithAlpha(piece.color, piece.color.a * color.a) : color);
        } else {
            // A picture keeps its own colours and takes just the alpha of the text.
            const Rect bounds = piece.SpriteBounds();
            painter.Picture(
                painter.RegionOf(*piece.sprite, bounds.Width() * piece.size / piece.sprite->size.x),
                bounds, WithAlpha(kWhite, color.a), Affine{.offset = rect.min} * piece.placement);
        }
    }
}
