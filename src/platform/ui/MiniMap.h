#pragma once

#include "platform/scene/Resources.h"
#include "platform/ui/Graphic.h"

class Painter;
struct Sprite;

/// Shows its object on the minimap for as long as it is enabled.
class MiniMapMarker : public Component {
public:
    Asset<Sprite> sprite;
    Color color = kWhite;
    float size = 40;        ///< Canvas units.
    bool keepOnRim = false; ///< When out of range it waits at the rim, to steer by.

    void OnEnable() override;
    void OnDisable() override;
};

/// A round window on a top-down picture of the world, centred on a target whose heading is up.
/// It fades through the canvas group on its own object.
class MiniMap : public Graphic {
public:
    Ref<Transform> target;
    Asset<Sprite> picture;
    Vec2 worldAtBottomLeft; ///< The world's x and z at two corners of the picture.
    Vec2 worldAtTopRight;
    float range = 170; ///< Metres from the centre to the rim.

    void FadeOn();
    void FadeOff();

    void LateUpdate() override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    void FadeTo(float alpha, float seconds);
    void PaintGround(Painter& painter, const Rect& rect) const;
    void PaintMarker(Painter& painter, const Rect& rect, const MiniMapMarker& marker) const;
    Vec2 Rightward() const { return {-m_heading.y, m_heading.x}; }

    Vec2 m_center;
    Vec2 m_heading{0, 1};
};
