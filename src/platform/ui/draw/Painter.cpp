/*
 * Turns shapes in a graphic's own space into tinted screen vertices on the draw list. Picture
 * works out four corners and passes them to Quad, where the transform, tint and clip are applied.
 */
#include "platform/ui/draw/Painter.h"

namespace {

/// From this many pixels on, filling without a texture saves more than the extra draw call costs.
constexpr float kLargeArea = 200 * 200;

} // namespace

// The larger scale of the two axes decides the detail, so a picture stretched one way still has
// enough texels along it.
Painter::Painter(DrawList2D& list, Atlas& atlas, const Affine& toScreen, const Rect& clip,
                 Color tint)
    : m_list(list), m_atlas(atlas), m_toScreen(toScreen), m_clip(clip), m_tint(tint),
      m_pixelsPerUnit(glm::max(toScreen.Scale().x, toScreen.Scale().y)) {}

TextureRegion Painter::RegionOf(const Sprite& sprite, float scale) const {
    return m_atlas.RegionOf(sprite, scale * m_pixelsPerUnit);
}

TextureRegion Painter::PlainRegion(const Rect& rect) const {
    const Vec2 pixels = rect.Size() * m_pixelsPerUnit;
    // 300 by 200 pixels exceed the limit of 40000 and get a region without a texture.
    return pixels.x * pixels.y > kLargeArea ? TextureRegion{} : m_atlas.White();
}

void Painter::Quad(const TextureRegion& region, const std::array<Corner, 4>& corners, Vec2 sdf) {
    std::array<Vertex2D, 4> vertices;
    for (size_t i = 0; i < corners.size(); ++i)
        vertices[i] = {m_toScreen(corners[i].position), region.uv.PointAt(corners[i].fraction),
                       Pack(corners[i].color * m_tint), sdf};
    m_list.AddQuad(region.texture, {m_clip.min, m_clip.max}, vertices);
}

void Painter::Picture(const TextureRegion& region, const Rect& rect, Color color,
                      const Affine& placement) {
    std::array<Corner, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = {placement(rect.PointAt(kUnitCorners[i])), kUnitCorners[i], color};
    Quad(region, corners);
}
