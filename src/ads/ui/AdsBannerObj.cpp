/*
 * Follows the parent's size frame by frame and turns it into a banner height for the settings.
 */
#include "ads/ui/AdsBannerObj.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Fitters.h"

using Base::Ads::AdsManager;

void AdsBannerObj::Awake() {
    if (!aspectRatioFitter)
        aspectRatioFitter = gameObject().GetComponent<AspectRatioFitter>();
    rectTransform = gameObject().Get<RectTransform>();
    All->push_back(this);
}

void AdsBannerObj::CheckRatio() {
    if (!parent && aspectRatioFitter)
        parent = rectTransform->Parent();
    // This runs on each LateUpdate, so it goes on only when the parent's size has really changed.
    if (!parent || glm::distance(parent->Size(), parentSizeDelta) < 1e-5f)
        return;
    parentSizeDelta = parent->Size();

    // On a 1080 by 1920 parent the side is 1080, aspectRatio is 2.25, and the height is 1080 /
    // 6.8, about 158.8, stored as 158.
    const float side = std::min(parentSizeDelta.x, parentSizeDelta.y);
    aspectRatio = side / defaultScreenWidth;
    const float height = side / defaultAspectRatio;
    rectTransform->SetSize({side, height});
    AdsManager::SettingsAds().customSafeBannerArea = static_cast<int>(height);
    if (isDebug)
        Log::Info("customSafeBannerArea Changed: {} aspectRatio: {:.3f}", static_cast<int>(height),
                  aspectRatio);
}

void AdsBannerObj::SetActive(bool active) {
    gameObject().SetActive(active);
}
