#pragma once

#include "platform/graphics/DrawList2D.h"
#include "platform/ui/draw/Atlas.h"

/// Puts the shapes of one graphic, given in its own space, into the frame's draw list.
class Painter {
public:
    /// `clip` is in screen pixels; `tint` multiplies every colour.
    Painter(DrawList2D& list, Atlas& atlas, const Affine& toScreen, const Rect& clip, Color tint);

    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    /// For drawing `sprite` at `scale` times its native size.
    TextureRegion RegionOf(const Sprite& sprite, float scale) const;
    /// For filling `rect` with a plain colour.
    TextureRegion PlainRegion(const Rect& rect) const;

    /// A point, and the fraction of the region that shows there.
    struct Corner {
        Vec2 position;
        Vec2 fraction;
        Color color;
    };
    void Quad(const TextureRegion& region, const std::array<Corner, 4>& corners,
              Vec2 sdf = Vec2(0));
    /// The whole region in `rect`, moved by `placement`.
    void Picture(const TextureRegion& region, const Rect& rect, Color color,
                 const Affine& placement = {});

private:
    DrawList2D& m_list;
    Atlas& m_atlas;
    Affine m_toScreen;
    Rect m_clip;
    Color m_tint;
    float m_pixelsPerUnit;
};

/// The corners of the unit square, anticlockwise from the origin.
inline const std::array<Vec2, 4> kUnitCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
