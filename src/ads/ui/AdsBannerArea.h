#pragma once

#include "ads/AdTypes.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class RectTransform;

namespace Base::Ads {

/// Put on a rectangle that is stretched over the screen: it gives up the banner's strip.
class AdsBannerArea : public Component {
public:
    Ref<RectTransform> rectTransform; ///< Its own, when unset.

    /// `newAnchor` is the banner's share of the screen's height.
    void SetArea(float newAnchor, BannerPos bannerPos);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Vec2 anchorMin{0}; ///< As they were without a banner.
    Vec2 anchorMax{0};
};

} // namespace Base::Ads
