/*
 * Shows and hides the banner and the medium rectangle, fits the UI around the banner, and runs the
 * app-open ad when the player returns. The show and hide calls record what the game wants in the
 * request flags and then pass the order to the network chosen in the settings. IEShowAdOpen relies
 * on those flags and on the last rectangle position to put everything back after its ad.
 */
#include "ads/AdsManager.h"

#include "Base/ui/UIAnimManager.h"
#include "ads/AdsSettings.h"
#include "ads/networks/AdmobHelper.h"
#include "ads/networks/MaxHelper.h"
#include "ads/ui/AdsBannerArea.h"
#include "ads/ui/AdsBannerObj.h"
#include "ads/ui/AdsToast.h"
#include "data/profile/GameConfig.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace Base::Ads {

namespace {
/// Long enough for the UI to have been laid out.
constexpr WaitSeconds kLayoutWait{0.125f};
} // namespace

// Answers for the moment before the call: false means the manager has only just been created, and
// the callers then stop without recording a request.
bool AdsManager::HasInstanceOrCreatesIt() {
    const bool existed = static_cast<bool>(instance);
    CheckInstance();
    return existed;
}

void AdsManager::InitBanner() {
    if (!HasInstanceOrCreatesIt())
        return;
    IsShowBannerRequest = true;
    // With useBanner at NONE the adapter is null, so only the request flag changes.
    if (AdsAdapter* adapter = Adapter(SettingsAds().useBanner))
        adapter->BannerInit();
}

void AdsManager::ShowBanner() {
    if (IsNotShowAds() || !HasInstanceOrCreatesIt())
        return;
    IsShowBannerRequest = true;
    if (AdsAdapter* adapter = Adapter(SettingsAds().useBanner))
        adapter->BannerShow();
}

// Does not ask IsNotShowAds, unlike ShowBanner, so a banner can still be taken down after the
// player has removed the ads.
void AdsManager::HideBanner() {
    if (!HasInstanceOrCreatesIt())
        return;
    IsShowBannerRequest = false;
    if (AdsAdapter* adapter = Adapter(SettingsAds().useBanner))
        adapter->BannerHide();
}

// Leaves IsShowBannerRequest as it was; only HideBanner withdraws the request.
void AdsManager::DestroyBanner() {
    if (!HasInstanceOrCreatesIt())
        return;
    if (AdsAdapter* adapter = Adapter(SettingsAds().useBanner))
        adapter->BannerDestroy();
}

void AdsManager::ShowMrec(BannerPos position, glm::ivec2 offset) {
    if (IsNotShowAds() || !HasInstanceOrCreatesIt())
        return;
    IsShowMrecRequest = true;
    // Kept so that IEShowAdOpen can show the rectangle again in the same place.
    m_state->lastMrecPos = position;
    m_state->lastOffsetPosition = offset;
    if (SettingsAds().useMRec == AdMediation::MAX)
        instance->max->MrecShow();
    else
        instance->admob->MrecShow(position, offset, "default", "default");
}

void AdsManager::HideMrec() {
    if (!HasInstanceOrCreatesIt())
        return;
    IsShowMrecRequest = false;
    if (SettingsAds().useMRec == AdMediation::MAX)
        instance->max->MrecHide();
    else
        instance->admob->MrecHide();
}

RectTransform* AdsManager::FindUiRoot() {
    // A reference to the manager's own field, so whichever candidate is found is remembered and
    // the search is not repeated. The result is null when all of them fail.
    Ref<RectTransform>& root = instance->parentTransform;
    if (!root)
        root = UIAnimManager::RootRectTransform;
    if (!root)
        if (const auto& manager = UIAnimManager::instance)
            root = manager->gameObject().GetComponent<RectTransform>();
    if (!root)
        if (const GameObject* named = Service<World>().FindActive("UIManager"))
            root = named->GetComponent<RectTransform>();
    return root.Get();
}

Routine AdsManager::UpdateBannerArea() {
    if (!instance || SettingsAds().useBanner == AdMediation::NONE)
        co_return;
    co_await kLayoutWait;

    for (const Ref<AdsBannerObj>& placeholder : *AdsBannerObj::All)
        placeholder->SetActive(!IsNotShowAds());

    const Ref<RectTransform> root = FindUiRoot();
    // A height of 0 means the layout is not done, and the share below divides by it. Testing root
    // on each pass ends the loop if the reference empties during a wait.
    while (root && root->Size().y == 0)
        co_await kLayoutWait;
    if (root) {
        const AdsSettings& settings = SettingsAds();
        // The reserved height as a part of the root's height: 192 of 1920 gives 0.1.
        const float share = static_cast<float>(settings.customSafeBannerArea) / root->Size().y;
        for (const Ref<AdsBannerArea>& area : *AdsBannerAreaList)
            area->SetArea(share, IsNotShowAds() ? BannerPos::None : settings.bannerPosition);
    }

    // Outside the root check, so the banner goes even when no UI root was found.
    if (IsNotShowAds())
        DestroyBanner();
}

Routine AdsManager::IEShowAdOpen() {
    co_await EndOfFrame{};
    if (!IsTimeToShowAdOpen())
        co_return;

    // Twice the configured time, so 5 gives 10 seconds, used for both the loading toast and the
    // ad. A value of 0 skips the ad.
    const float wait = GameConfig().timeToWaitOpenAd() * 2;
    Log(fmt::format("[AdsManager] ShowAdOpen timeToWaitOpenAd: {}", wait));
    // A second look, logged like the first, just before anything is hidden.
    if (IsTimeToShowAdOpen() && wait > 0) {
        // Must be read before the two hide calls, which clear both flags.
        const bool bannerWanted = IsShowBannerRequest;
        const bool mrecWanted = IsShowMrecRequest;
        HideMrec();
        HideBanner();
        AdsToast::ShowLoading(AdsToast::messageDefault, wait);
        co_await ADMOB()->DOShowAppOpen(nullptr, "app_open", "default", wait);

        co_await EndOfFrame{};
        // ShowBanner and ShowMrec check IsNotShowAds again, so nothing returns if the ads were
        // removed meanwhile.
        if (bannerWanted)
            ShowBanner();
        if (mrecWanted)
            ShowMrec(m_state->lastMrecPos, m_state->lastOffsetPosition);
        ::Log::Info("[AdsManager] ShowAdOpen --> ShowBanner: {} ShowMrec: {}",
                    FlagText(bannerWanted), FlagText(mrecWanted));
    }

    co_await EndOfFrame{};
    AdsToast::HideLoading();
}

} // namespace Base::Ads
