/*
 * Loads one interstitial, keeps it and shows it. LoadAd asks the network through Request and waits
 * until the answer or the time-out moves the status on. ShowAd hooks up the ad's events through
 * Listen, shows it and waits for the status to leave the showing values. An ad that is already
 * loaded goes straight from LoadAd to ShowAd. The game is paused just before the ad shows and
 * resumes when it closes or fails.
 */
#include "ads/units/AdmobInterstitial.h"

#include "ads/AdsManager.h"
#include "ads/Callbacks.h"
#include "ads/UnitIds.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/services/AdNetwork.h"

using namespace Base::Ads;

bool AdmobInterstitial::isCanShowAd() const {
    return ad && ad->CanShow();
}

void AdmobInterstitial::KeepLabels(const std::string& placement, const std::string& item) {
    placementName = OrDefault(placement, placementName);
    itemName = OrDefault(item, itemName);
}

Routine AdmobInterstitial::LoadAd(AdResult result, std::string unitId, std::string placement,
                                  std::string item, float timeOut, bool destroyOnClose) {
    AdsManager::Log(fmt::format("{}InterstitialAd Init", TAG));
    adUnitId = OrDefault(unitId, adUnitId);
    KeepLabels(placement, item);
    onCloseDestroyAd = destroyOnClose;

    const std::string id = IdOrTestUnit(AdType::Inter, unitId);
    if (id.empty()) {
        Log::Error("{}load FAILED: UnitId NULL or Empty --> RETURN!!!", TAG);
        Answer(result, AdEvent::LoadNotAvaiable, adType);
        co_return;
    }

    AdsManager::Log(fmt::format("{}AdRequest: {}{} timeOut: {}", TAG, id, TestUnitNote(), timeOut));
    SetStatus(AdEvent::LoadRequest);
    // A kept ad needs no request: the facade still sees a request and its success, and result then
    // hears the events of the show rather than LoadAvaiable.
    if (isCanShowAd()) {
        SetStatus(AdEvent::LoadAvaiable);
        co_await ShowAd(result, placement, item);
        co_return;
    }

    // The network's answer and the time-out race for the one result.
    const auto pending = std::make_shared<AdResult>(result);
    Request(Strings::Trim(id), timeOut, pending);
    co_await AwaitLoad(timeOut);
    // After an answer in time the status has left LoadRequest and result has been told already.
    // After a time-out the shared callback is emptied here, so a late ad is stored without a
    // second answer.
    if (status() == AdEvent::LoadTimeOut) {
        Log::Error("{}AdRequest: TIME OUT in {:.2f}", TAG, LoadSeconds());
        AnswerAndForget(*pending, status(), adType);
    }
}

void AdmobInterstitial::Request(const std::string& id, float timeOut,
                                std::shared_ptr<AdResult> result) {
    // The previous ad goes first, so isCanShowAd stays false until the network has delivered a new
    // one.
    DestroyAd();
    StartLoadClock();
    const auto onAnswer = [=, this](const std::shared_ptr<FullScreenAd>& loaded,
                                    const MaybeError& error) {
        if (!loaded || error) {
            Log::Error("{}AdRequest loaded: ERROR: {} {}{}", TAG, MessageOf(error), id,
                       LoadTimeNote(timeOut));
            SetStatus(AdEvent::LoadNotAvaiable);
        } else {
            SetStatus(AdEvent::LoadAvaiable);
            ad = loaded;
            AdsManager::Log(fmt::format("{}AdRequest: {}{} isCanShowAd: {}", TAG, NameOf(status()),
                                        LoadTimeNote(timeOut), FlagText(isCanShowAd())));
        }
        AnswerAndForget(*result, status(), adType);
    };
    Service<AdNetwork>().Load(FullScreenFormat::Interstitial, id, WhileAlive(this, onAnswer));
}

Routine AdmobInterstitial::ShowAd(AdResult result, std::string placement, std::string item,
                                  float delayShow, bool autoReload) {
    if (!isCanShowAd()) {
        if (autoReload)
            StartRoutine(LoadAd(result, adUnitId, placement, item));
        Answer(result, AdEvent::ShowNotAvailable, adType);
        co_return;
    }

    KeepLabels(placement, item);
    SetStatus(AdEvent::Show);
    Listen(result, placement);
    if (delayShow > 0)
        co_await WaitSeconds{delayShow};
    // The delay leaves time for the ad to be destroyed or to become unfit to show, so it is
    // checked again. The game is not paused yet, so this way out has nothing to resume.
    if (!isCanShowAd()) {
        SetStatus(AdEvent::ShowNotAvailable);
        Answer(result, status(), adType);
        co_return;
    }
    AdsManager::PauseApp(true);
    ad->Show();
    co_await AwaitDismissal();
}

void AdmobInterstitial::Listen(const AdResult& result, const std::string& placement) {
    // The status changes before the caller is told, so a callback that reads status() finds the
    // event it was given.
    const auto tell = [this, result](AdEvent event) {
        SetStatus(event);
        Answer(result, event, adType);
    };
    // WhileAlive guards only this inner part; the outer handlers below touch no member of the
    // unit, so they can run without it.
    const auto closed = WhileAlive(this, [this, tell] {
        tell(AdEvent::Close);
        if (onCloseDestroyAd)
            DestroyAd();
    });
    const auto failed = WhileAlive(this, [tell](const ServiceError& error) {
        Log::Error("{}AdRequest loaded: ERROR: {}", TAG, error.what());
        tell(AdEvent::ShowFailed);
    });

    // The game must restart even if the splash, and this unit with it, has gone by then.
    ad->onClosed = [closed] {
        AdsManager::PauseApp(false);
        closed();
    };
    ad->onFailed = [failed](const ServiceError& error) {
        AdsManager::PauseApp(false);
        failed(error);
    };
    ad->onOpened = WhileAlive(this, [tell] { tell(AdEvent::ShowSuccess); });
    ad->onPaid = WhileAlive(this, [this, placement](const AdValue& value) {
        Log::Info("{}OnAdPaid", TAG);
        AdsManager::LogImpressionData(AdMediation::ADMOB, placement, &value, adUnitId);
    });
}

void AdmobInterstitial::DestroyAd() {
    // The member is emptied before Destroy runs, so a second call does nothing and isCanShowAd is
    // already false.
    if (const auto held = std::exchange(ad, nullptr))
        held->Destroy();
}

void AdmobInterstitial::OnDestroy() {
    DestroyAd();
    AdsManager::LogWarning(fmt::format("{}OnDestroy", TAG));
}
