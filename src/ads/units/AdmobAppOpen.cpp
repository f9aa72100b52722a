/*
 * Loads an AdMob app-open ad on demand, shows it and answers the caller. WaitUntilShow runs the
 * whole path: id, load, wait, then IEShowAd. The routines and the network's callbacks meet in the
 * status, OpenAd and onResult: a callback sets the status, and the waiting routine sees the change
 * on a later frame. Finish ends an attempt to show, both when no ad is ready and after a close or
 * a failure.
 */
#include "ads/units/AdmobAppOpen.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/Callbacks.h"
#include "ads/UnitIds.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/services/AdNetwork.h"

namespace Base::Ads {

Routine AdmobAppOpen::WaitUntilShow(AdResult result, std::string placement, std::string item,
                                    float timeOut) {
    placementName = placement;
    itemName = item;
    onResult = result;
    if (!isReady()) {
        co_await DOInitAd();
        co_await DOLoadAd();
        // A zero timeOut skips the wait: unless the load has already been answered, IEShowAd finds
        // no ready ad and answers ShowNotAvailable.
        if (timeOut != 0 && status() == AdEvent::LoadRequest) {
            co_await AwaitLoad(timeOut);
            if (status() == AdEvent::LoadTimeOut) {
                AnswerAndForget(onResult, status(), adType);
                co_return;
            }
        }
    }
    co_await IEShowAd(result, placement, item);
}

Routine AdmobAppOpen::DOInitAd() {
    appOpenAdUnitId =
        IdOrTestUnit(AdType::AppOpen, AdsManager::SettingsAds().AdmobUnits().appOpenId());
    AdsManager::Log(fmt::format("{}AppOpenAd: {}{}", TAG, appOpenAdUnitId, TestUnitNote()));
    co_await NextFrame{};
}

Routine AdmobAppOpen::DOLoadAd() {
    if (appOpenAdUnitId.empty()) {
        AdsManager::Log(fmt::format("{}Load: adUnitId NULL or EMPTY --> return", TAG));
    } else if (status() == AdEvent::LoadRequest) {
        AdsManager::Log(fmt::format("{}Load: is loading --> return", TAG));
    } else if (isReady()) {
        SetStatus(AdEvent::LoadAvaiable);
    } else {
        if (OpenAd)
            OpenAd->Destroy();
        // Status and clock are set before the request, so an answer that comes at once is not
        // overwritten by LoadRequest and has a start to count from.
        SetStatus(AdEvent::LoadRequest);
        StartLoadClock();
        Service<AdNetwork>().Load(FullScreenFormat::AppOpen, Strings::Trim(appOpenAdUnitId),
                                  WhileAlive(this, std::bind_front(&AdmobAppOpen::OnLoaded, this)));
    }
    co_return;
}

void AdmobAppOpen::OnLoaded(const std::shared_ptr<FullScreenAd>& ad, const MaybeError& error) {
    if (ad && !error) {
        OpenAd = ad;
        SetStatus(AdEvent::LoadAvaiable);
        AdsManager::Log(fmt::format("{} isLoaded {:.2f}", TAG, LoadSeconds()));
        return;
    }
    // The status stays `LoadRequest`, so the wait runs on to its time-out.
    Log::Error("{}AdRequest: {} with error: {} in {:.2f}", TAG, appOpenAdUnitId, MessageOf(error),
               LoadSeconds());
    // After a failure at 1 second with a time-out of 8.6, the caller hears LoadNotAvaiable at
    // once, and the routine ends at 8.6 with no callback left to answer.
    AnswerAndForget(onResult, AdEvent::LoadNotAvaiable, adType);
}

Routine AdmobAppOpen::IEShowAd(AdResult result, std::string placement, std::string item) {
    // Two quick returns to the game wait for the same load; only the first may show it.
    if (status() == AdEvent::ShowRequest || status() == AdEvent::Show ||
        status() == AdEvent::ShowSuccess) {
        Answer(result, AdEvent::ShowRequest, adType);
        co_await AwaitDismissal();
        co_return;
    }

    placementName = placement;
    itemName = item;
    onResult = result;
    SetStatus(AdEvent::ShowRequest);
    if (!isReady()) {
        Finish(AdEvent::ShowNotAvailable);
        co_return;
    }

    AdsManager::PauseApp(false);
    SetStatus(AdEvent::Show);
    OpenAd->onClosed = WhileAlive(this, std::bind_front(&AdmobAppOpen::OnClose, this));
    OpenAd->onFailed = WhileAlive(this, std::bind_front(&AdmobAppOpen::OnShowFailed, this));
    OpenAd->onImpression = WhileAlive(this, std::bind_front(&AdmobAppOpen::OnSuccess, this));
    OpenAd->onPaid = WhileAlive(this, std::bind_front(&AdmobAppOpen::OnAdPaid, this));
    // This answer keeps onResult for Finish. A shown ad thus gives Show, then Close or ShowFailed;
    // the impression changes only the status.
    Answer(onResult, status(), adType);

    // The routine holds its own pointer, so the ad object outlives the short wait even if OpenAd
    // is given another one meanwhile.
    const std::shared_ptr<FullScreenAd> ad = OpenAd;
    co_await WaitRealSeconds{0.25f};
    AdsManager::PauseApp(true);
    ad->Show();
    co_await AwaitDismissal();
}

void AdmobAppOpen::OnClose() {
    AdsManager::PauseApp(false);
    // Close is reported first and None after it, so the facade sees both; either one ends
    // AwaitDismissal.
    Finish(AdEvent::Close);
    SetStatus(AdEvent::None);
}

void AdmobAppOpen::OnShowFailed(const ServiceError& error) {
    AdsManager::PauseApp(false);
    Log::Error("{}OnShowFailed: {} with error: {}", TAG, appOpenAdUnitId, error.what());
    Finish(AdEvent::ShowFailed);
}

void AdmobAppOpen::OnAdPaid(const AdValue& value) {
    Log::Info("{} CurrencyCode: {} Value: {} Precision: {}", TAG, value.currencyCode, value.micros,
              value.precision);
}

void AdmobAppOpen::Finish(AdEvent outcome) {
    SetStatus(outcome);
    if (OpenAd)
        OpenAd->Destroy();
    AnswerAndForget(onResult, outcome, adType);
}

} // namespace Base::Ads
