/*
 * Swaps the rectangle's margins for zero when ads are off and puts them back otherwise, on
 * enabling and after each change to removed ads or VIP.
 */
#include "ads/ui/AdsBannerAreaCustom.h"

#include "ads/AdsManager.h"
#include "data/profile/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

void AdsBannerAreaCustom::Awake() {
    if (!rectTransform)
        rectTransform = gameObject().Get<RectTransform>();
    // Saved here because Refresh overwrites the rectangle's own offsets.
    offsetMin = rectTransform->OffsetMin();
    offsetMax = rectTransform->OffsetMax();
    UserDataBase::OnRemovedAdsChanged->Add(this, [this](bool) { Refresh(); });
    UserDataBase::OnVIPChanged->Add(this, [this](bool) { Refresh(); });
}

void AdsBannerAreaCustom::Refresh() {
    if (Base::Ads::AdsManager::IsNotShowAds())
        rectTransform->SetOffsets(Vec2(0), Vec2(0));
    else
        rectTransform->SetOffsets(offsetMin, offsetMax);
}
