// The splash's own two ads: the rectangle beside the gate, and the opening interstitial.

#include "startup/BootSplash.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/ui/AdsToast.h"
#include "ads/units/AdmobInterstitial.h"
#include "ads/units/AdmobMrec.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Engine.h"

using namespace Base::Ads;

namespace {

constexpr auto kPlacement = "ftue_open";

/// A later try is made only when the one before found no ad to serve.
struct LoadTry {
    const char* item;
    const char* toastEnding;
    float mrecProgress;
    float interstitialProgress;
};

constexpr std::array<LoadTry, 3> kTries{{
    {"ftue_open_high", "...", 0.4f, 0.65f},
    {"ftue_open_medium", " again...", 0.45f, 0.75f},
    {"ftue_open_all", " again and again...", 0.5f, 0.8f},
}};

/// Shared with the unit's callback, which may outlive the routine that waits for it.
using SharedResult = std::shared_ptr<AdEvent>;

void Record(const SharedResult& result, const std::string& format, AdEvent event) {
    *result = event;
    AdsManager::LogWarning(format + " is " + Strings::Upper(NameOf(event)) + "...");
}

} // namespace

Routine BootSplash::IELoadMrecOpen() {
    mrecAd->InitAd(AdsManager::SettingsAds().AdmobUnits().mrecOpenIds);
    AdsManager::IsShowMrecRequest = false;
    const auto result = std::make_shared<AdEvent>(AdEvent::None);
    const AdmobMrec::LoadResult onResult = [result](BannerView*, AdEvent event) {
        Record(result, "Mrec", event);
    };
    const std::string fromItsList, placement = kPlacement;

    for (size_t i = 0; i < kTries.size(); ++i) {
        if (i > 0)
            co_await waitForSeconds;
        if (i > 0 && *result != AdEvent::LoadNotAvaiable)
            continue;
        const std::string item = kTries[i].item;
        AdsToast::SetUpdate(std::string("Checking... resource data") + kTries[i].toastEnding,
                            kTries[i].mrecProgress, timeOutLoadAd / 2, true);
        co_await mrecAd->IELoadAd(onResult, fromItsList, placement, item, timeOutLoadAd);
    }
}

Routine BootSplash::IELoadInterOpen() {
    const std::vector<std::string> ids = AdsManager::SettingsAds().AdmobUnits().interOpenIds;
    const auto result = std::make_shared<AdEvent>(AdEvent::None);
    const AdResult onResult = [result](AdEvent event, AdType) {
        Record(result, "Interstitial", event);
    };
    const std::string placement = kPlacement;

    for (size_t i = 0; i < kTries.size(); ++i) {
        if (i == 0 || *result == AdEvent::LoadNotAvaiable) {
            const std::string id = ids.empty() ? "" : ids[i % ids.size()];
            const std::string item = kTries[i].item;
            AdsToast::SetUpdate(std::string("Checking... open world data") + kTries[i].toastEnding,
                                kTries[i].interstitialProgress, timeOutLoadAd / 2, true);
            co_await interAd->LoadAd(onResult, id, placement, item, timeOutLoadAd, true);
        }
        co_await waitForSeconds;
    }
}

Routine BootSplash::IECheckToShowInterOpen() {
    Log::Info("interAd.isCanShowAd: {}", FlagText(interAd->isCanShowAd()));
    for (float& volume = Service<AudioListener>().volume; volume < 1;) {
        volume = std::min(volume + 0.05f, 1.0f);
        co_await NextFrame{};
    }

    if (interAd->isCanShowAd()) {
        AdsToast::SetUpdate("Evething is OK...", 1, 0.5f, false);
        co_await waitForSeconds;
        const auto result = std::make_shared<AdEvent>(AdEvent::None);
        const AdResult onResult = [result](AdEvent event, AdType) {
            *result = event;
            if (event == AdEvent::ShowSuccess)
                SetIsShowInterstitial(true);
        };
        const std::string placement = kPlacement, item = "ftue_try_show";
        co_await interAd->ShowAd(onResult, placement, item, 0, false);
        AdsManager::LogWarning("Interstitial timeOut --> try show: " + NameOf(*result));
    }
    co_await Finish();
}
