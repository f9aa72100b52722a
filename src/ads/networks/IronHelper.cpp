/*
 * Copies the app key and retry limits from the settings and tracks the banner's status. BannerInit
 * leads to BannerLoad unless ads are off, and BannerLoad itself only logs and sets LoadRequest. A
 * position change goes through destroy, the new setting and a delayed BannerInit.
 */
#include "ads/networks/IronHelper.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/Callbacks.h"
#include "analytics/FirebaseManager.h"
#include "platform/core/Strings.h"
#include "platform/scene/Engine.h"

namespace Base::Ads {

void IronHelper::Init(bool) {
    try {
        const AdsSettings& settings = AdsManager::SettingsAds();
        const bool iPhone = Service<Device>().Platform() == DevicePlatform::IPhone;
        appKey = Strings::Trim(iPhone ? settings.ironIOSAppKey : settings.ironAndroidAppKey);
        interReloadMax = rewardReloadMax = bannerReloadMax = settings.autoReLoadMax;
    } catch (const std::exception& error) {
        AdsManager::LogError(TAG() + "Init: " + error.what());
        FirebaseManager::LogEvent("ad_init_exception", {{"errorDescription", error.what()},
                                                        {"mediation", NameOf(mediation)}});
    }
}

void IronHelper::OnShowFailed(AdSlot& slot, const MaybeError& error) {
    // Set first so that the reward answer carries ShowFailed; the base then finds the status
    // unchanged and does not report it again.
    SetStatus(slot, AdEvent::ShowFailed);
    if (slot.type == AdType::Reward)
        Answer(slot.onShowSuccess, slot.status, slot.type);
    AdsAdapter::OnShowFailed(slot, error);
}

void IronHelper::BannerInit() {
    LogBanner("BannerInit");
    if (!AdsManager::IsNotShowAds())
        BannerLoad();
}

void IronHelper::BannerLoad() {
    LogBanner("BannerLoad");
    SetStatusBanner(AdEvent::LoadRequest);
}

void IronHelper::BannerPosition(BannerPos position) {
    // Logged before the setting changes, so the line shows the old position and then the new one.
    LogBanner("BannerShow", " --> " + NameOf(position));
    BannerDestroy();
    AdsManager::SettingsAds().bannerPosition = position;
    CallLater(1.5f, [this] { BannerInit(); });
}

void IronHelper::OnBannerAdLoadFailed() {
    SetStatusBanner(AdEvent::LoadNotAvaiable);
    // The first failure reads false and loads again; the second reads true and stops.
    if (!std::exchange(tryLoadBanner, true))
        BannerLoad();
}

void IronHelper::LogBanner(const std::string& operation, const std::string& note) const {
    AdsManager::Log(TAG() + operation + BannerPositionNote() + note);
}

} // namespace Base::Ads
