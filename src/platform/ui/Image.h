#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

/// Which part of an image shows while its `fillAmount` is below 1.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Radial };

/// A sprite, or without one a plain rectangle, tinted by `color`. A sprite that has a border is
/// drawn sliced.
class Image : public Graphic {
public:
    bool preserveAspect = false; ///< Fits the sprite inside the rectangle instead of stretching it.
    float borderScale = 1;
    Color topTint = kWhite; ///< These two blend from edge to edge and multiply `color`.
    Color bottomTint = kWhite;

    float fillAmount = 1; ///< Read as 0 to 1. A sliced sprite shrinks and keeps its round ends.
    FillMethod fillMethod = FillMethod::FromLeft;
    float radialStart = 0;   ///< Degrees clockwise from the top.
    float radialSweep = 360; ///< Degrees covered when full; negative runs anticlockwise.

    /// Loads the sprite on first use. Null when there is none.
    const std::shared_ptr<Sprite>& sprite() const;
    void SetSprite(const Asset<Sprite>& asset);
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// Shown in place of the sprite for as long as it names one.
    void SetOverrideSprite(const Asset<Sprite>& asset) { m_override = asset.Load(); }
    /// Gives the rectangle the size of the sprite.
    void SetNativeSize();

    Vec2 PreferredSize() const override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    Asset<Sprite> m_asset;
    mutable std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Sprite> m_override;
};
