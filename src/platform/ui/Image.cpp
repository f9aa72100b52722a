/*
 * Draws an image as textured quads whose corners are fractions of a rectangle and of a sprite.
 * Paint takes the override sprite if there is one, else the main sprite, fills a Brush with what
 * all quads share, and then draws a single patch, nine patches for a bordered sprite, or a radial
 * fan. The main sprite is loaded lazily, so a new asset costs nothing until something asks for the
 * sprite.
 */
#include "platform/ui/Image.h"

#include "platform/ui/draw/Painter.h"

namespace {

/// What every piece of one image is drawn with.
struct Brush {
    Painter& painter;
    TextureRegion region;
    Rect rect;
    Color bottom;
    Color top;

    /// `place` is a fraction of the rectangle, and `source` one of the sprite.
    Painter::Corner CornerAt(Vec2 place, Vec2 source) const {
        return {rect.PointAt(place), source, glm::mix(bottom, top, place.y)};
    }

    void Patch(const Rect& place, const Rect& source) const {
        if (place.IsEmpty())
            return;
        std::array<Painter::Corner, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i)
            corners[i] = CornerAt(place.PointAt(kUnitCorners[i]), source.PointAt(kUnitCorners[i]));
        painter.Quad(region, corners);
    }
};

// Radial lands in the default too, but Paint ignores the result for it. An amount of 0.25 from the
// right gives x from 0.75 to 1.
Rect FilledPart(FillMethod method, float amount) {
    switch (method) {
    case FillMethod::FromRight: return {{1 - amount, 0}, {1, 1}};
    case FillMethod::FromBottom: return {{0, 0}, {1, amount}};
    case FillMethod::FromTop: return {{0, 1 - amount}, {1, 1}};
    default: return {{0, 0}, {amount, 1}};
    }
}

/// A fan from the centre, in wedges that each stay within an eighth of the square.
void PaintRadial(const Brush& brush, float from, float to) {
    // The square's corners lie at odd multiples of 45 degrees, so cuts at multiples of 45 keep
    // them out of the inside of a wedge, whose straight outer edge would slice them off. From 30
    // to 100 the wedges are 30 to 45, 45 to 90 and 90 to 100.
    constexpr float kWedge = 45;
    const auto rim = [&](float degrees) {
        const Vec2 way(glm::sin(glm::radians(degrees)), glm::cos(glm::radians(degrees)));
        const Vec2 place = 0.5f + 0.5f * way / glm::max(glm::abs(way.x), glm::abs(way.y));
        return brush.CornerAt(place, place);
    };
    const Painter::Corner center = brush.CornerAt(Vec2(0.5f), Vec2(0.5f));
    for (float wedge = glm::floor(from / kWedge) * kWedge; wedge < to; wedge += kWedge)
        brush.painter.Quad(brush.region, {center, rim(glm::max(wedge, from)),
                                          rim(glm::min(wedge + kWedge, to)), center});
}

void PaintSliced(const Brush& brush, const Sprite& sprite, float borderScale) {
    const Edges& border = sprite.border;
    // Borders shrink together when there is no room for them, so that corners stay round.
    const Vec2 room = brush.rect.Size() / glm::max(border.Total(), 1e-3f);
    // Turns sprite units into fractions of the rectangle. At a border scale of 1, borders of 20 on
    // both sides shrink to 15 each in a width of 30, which leaves the middle column no width.
    const Vec2 scale = glm::min(borderScale, glm::min(room.x, room.y)) / brush.rect.Size();
    const Vec2 places[] = {Vec2(0), border.Min() * scale, 1.0f - border.Max() * scale, Vec2(1)};
    const Vec2 sources[] = {Vec2(0), border.Min() / sprite.size, 1.0f - border.Max() / sprite.size,
                            Vec2(1)};
    const auto cell = [](const Vec2* cuts, int x, int y) {
        return Rect{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            brush.Patch(cell(places, x, y), cell(sources, x, y));
}

} // namespace

const std::shared_ptr<Sprite>& Image::sprite() const {
    if (!m_sprite)
        m_sprite = m_asset.Load();
    return m_sprite;
}

void Image::SetSprite(const Asset<Sprite>& asset) {
    // The same path keeps the loaded sprite. An empty asset goes on regardless, so that it also
    // clears a sprite that was handed over directly.
    if (asset && asset.path == m_asset.path)
        return;
    m_asset = asset;
    m_sprite = nullptr;
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    m_asset = {};
    m_sprite = std::move(sprite);
}

void Image::SetNativeSize() {
    if (sprite())
        rectTransform().SetSize(sprite()->size);
}

Vec2 Image::PreferredSize() const {
    return sprite() ? sprite()->size : Graphic::PreferredSize();
}

void Image::Paint(Painter& painter, const Rect& rect) {
    // The negated test turns a NaN amount away as well.
    if (!(fillAmount > 0) || rect.IsEmpty())
        return;
    const float amount = glm::min(fillAmount, 1.0f);
    const Rect filled = FilledPart(fillMethod, amount);
    const Sprite* shown = m_override ? m_override.get() : sprite().get();
    Brush brush{painter, {}, rect, color * bottomTint, color * topTint};

    if (!shown) {
        // A frame that waits for its picture stays empty instead of showing a white box.
        if (preserveAspect)
            return;
        brush.region = painter.PlainRegion(rect);
    } else if (shown->border.Total() != Vec2(0) && fillMethod != FillMethod::Radial) {
        brush.region = painter.RegionOf(*shown, borderScale);
        // The rectangle shrinks and the picture is not cropped, so both ends keep their borders
        // and the tints blend over the filled part alone.
        brush.rect = {rect.PointAt(filled.min), rect.PointAt(filled.max)};
        if (!brush.rect.IsEmpty())
            PaintSliced(brush, *shown, borderScale);
        return;
    } else {
        const Vec2 stretch = rect.Size() / shown->size;
        const float scale = glm::min(stretch.x, stretch.y);
        if (preserveAspect)
            brush.rect = Rect::Around(rect.Center(), shown->size * scale);
        brush.region = painter.RegionOf(*shown, scale);
    }

    // A negative sweep ends below its start, while PaintRadial walks upwards, so the two are put
    // in order: start 0, sweep -360 and amount 0.25 paint from -90 to 0.
    const float end = radialStart + radialSweep * amount;
    if (fillMethod == FillMethod::Radial)
        PaintRadial(brush, glm::min(radialStart, end), glm::max(radialStart, end));
    else
        brush.Patch(filled, filled);
}
