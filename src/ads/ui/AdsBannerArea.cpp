/*
 * Remembers the rectangle's anchors, joins the list in AdsManager, and moves one edge inward by
 * the banner's share when SetArea is called.
 */
#include "ads/ui/AdsBannerArea.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Base::Ads {

void AdsBannerArea::Awake() {
    if (!rectTransform)
        rectTransform = gameObject().GetComponent<RectTransform>();
    if (rectTransform) {
        anchorMin = rectTransform->anchorMin;
        anchorMax = rectTransform->anchorMax;
    }
    AdsManager::AdsBannerAreaList->push_back(this);
}

void AdsBannerArea::OnEnable() {
    StartRoutine(AdsManager::UpdateBannerArea());
}

void AdsBannerArea::OnDestroy() {
    // The list must not keep an area that is being destroyed.
    std::erase(*AdsManager::AdsBannerAreaList, this);
}

void AdsBannerArea::SetArea(float newAnchor, BannerPos bannerPos) {
    if (AdsManager::SettingsAds().useBanner == AdMediation::NONE)
        return;
    if (!rectTransform)
        rectTransform = gameObject().GetComponent<RectTransform>();
    if (!rectTransform)
        return AdsManager::LogError(gameObject().name + " AdsBannerArea rectTransform NULL");

    const Vec2 strip{0, newAnchor};
    // Worked out from the saved anchors, so repeated calls do not add up: for heights 0 to 1 and a
    // share of 0.1, a bottom banner gives 0.1 to 1, a top one 0 to 0.9.
    rectTransform->anchorMin = bannerPos == BannerPos::BottomCenter ? anchorMin + strip : anchorMin;
    rectTransform->anchorMax = bannerPos == BannerPos::TopCenter ? anchorMax - strip : anchorMax;
}

} // namespace Base::Ads
