#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class RectTransform;

/// A rectangle whose margins make room for ads, and go for a player who sees none.
class AdsBannerAreaCustom : public Component {
public:
    Ref<RectTransform> rectTransform; ///< Its own, when unset.

    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();

    Vec2 offsetMin{0};
    Vec2 offsetMax{0};
};
