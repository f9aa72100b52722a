#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"

class AspectRatioFitter;
class RectTransform;

/// Stands in for the banner in the UI: works out how tall it is on this screen, and writes that
/// into the ads settings for the banner areas.
class AdsBannerObj : public Component {
public:
    Ref<AspectRatioFitter> aspectRatioFitter;
    Ref<RectTransform> parent; ///< The area whose size it follows.
    float defaultScreenWidth = 480;
    float defaultAspectRatio = 6.8f; ///< The screen's shorter side over the banner's height.
    float aspectRatio = 6.8f;        ///< That side over `defaultScreenWidth`, for the log.
    bool isDebug = false;

    /// Every placeholder that has woken, active or not.
    static inline PerRun<std::vector<Ref<AdsBannerObj>>> All;

    void CheckRatio();
    void SetActive(bool active);

    void Awake() override;
    void LateUpdate() override { CheckRatio(); }
    void OnDestroy() override { std::erase(*All, this); }

private:
    Ref<RectTransform> rectTransform;
    Vec2 parentSizeDelta{0};
};
