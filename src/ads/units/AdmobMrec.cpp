/*
 * Loads a medium-rectangle view, places it and shows or hides it. IELoadAd picks an id, and
 * Request creates the view, hooks up its callbacks and starts the load; OnLoaded or OnLoadFailed
 * then moves the status on, which ends the wait. adUnitIdIndex carries the choice of id from one
 * load to the next: a failure moves it on, and a paid impression sets it back to 0.
 */
#include "ads/units/AdmobMrec.h"

#include "ads/AdsManager.h"
#include "ads/Callbacks.h"
#include "ads/UnitIds.h"
#include "ads/networks/AdmobHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/services/AdNetwork.h"

using namespace Base::Ads;

void AdmobMrec::InitAd(const std::vector<std::string>& unitIds) {
    if (AdsManager::IsNotShowAds())
        return;
    mrecAdUnitIdList = unitIds;
    if (adUnitId.empty() && !unitIds.empty())
        adUnitId = unitIds.front();
}

Routine AdmobMrec::IELoadAd(LoadResult result, std::string unitId, std::string placement,
                            std::string item, float timeOut) {
    return IELoadAd(std::move(result), adPosition, adPositionOffset, unitId, placement, item,
                    timeOut);
}

Routine AdmobMrec::IELoadAd(LoadResult result, BannerPos position, glm::ivec2 offset,
                            std::string unitId, std::string placement, std::string item,
                            float timeOut) {
    co_await NextFrame{};
    adPosition = position;
    adPositionOffset = offset;
    placementName = placement;
    itemName = item;

    if (status() == AdEvent::LoadRequest) {
        AdsManager::LogWarning(fmt::format("{}is loading --> return", TAG));
        Answer(result, ad.get(), status());
        co_return;
    }
    if (status() == AdEvent::LoadAvaiable || isCanShowAd()) {
        // SetStatus reports only changes, so the status goes back to LoadRequest first; without
        // that, a status of LoadAvaiable would not be reported again.
        SetStatus(AdEvent::LoadRequest);
        SetStatus(AdEvent::LoadAvaiable);
        AdsManager::LogWarning(fmt::format("{}is ready --> return", TAG));
        Answer(result, ad.get(), status());
        co_return;
    }

    DestroyAd();
    adUnitId = OrDefault(
        unitId, IdOrTestUnit(AdType::Mrec, RotatedId(mrecAdUnitIdList, adUnitIdIndex, adUnitId)));
    if (adUnitId.empty()) {
        Log::Error("{}load FAILED: UnitId NULL or Empty --> RETURN!!!", TAG);
        Answer(result, ad.get(), AdEvent::LoadNotAvaiable);
        co_return;
    }

    // The network's answer and the time-out race for the one result.
    const auto pending = std::make_shared<LoadResult>(result);
    Request(unitId, timeOut, pending);
    co_await AwaitLoad(timeOut);
    if (status() == AdEvent::LoadTimeOut) {
        Log::Error("{}AdRequest : TIME OUT in {:.2f}", TAG, LoadSeconds());
        AnswerAndForget(*pending, ad.get(), status());
    }
}

void AdmobMrec::Request(const std::string& givenId, float timeOut,
                        std::shared_ptr<LoadResult> result) {
    _isReady = false;
    AdsManager::Log(fmt::format("{}Load: {}{}", TAG, adUnitId, TestUnitNote()));
    StartLoadClock();

    ad = Service<AdNetwork>().CreateBanner(Strings::Trim(adUnitId), AdSize::MediumRectangle,
                                           AdPosition::Center);
    AdmobHelper::SetAdCustomPosition(ad, adPosition, adPositionOffset);
    ad->onLoaded = WhileAlive(this, [=, this] { OnLoaded(timeOut, *result); });
    ad->onLoadFailed = WhileAlive(
        this, [=, this](const ServiceError& error) { OnLoadFailed(error, timeOut, *result); });
    ad->onPaid = WhileAlive(this, [this, givenId, placement = placementName](const AdValue& value) {
        SetStatus(AdEvent::ShowSuccess);
        AdsManager::LogImpressionData(AdMediation::ADMOB, placement, &value, givenId);
        adUnitIdIndex = 0;
    });
    // The handlers and LoadRequest come before Load, so that an answer at once finds them in
    // place. AwaitLoad would also return immediately under any other status.
    SetStatus(AdEvent::LoadRequest);
    ad->Load({});
}

// The callback here is the one shared with IELoadAd, so emptying it settles the race there too. A
// view that loads after the time-out still becomes ready, but answers no one.
void AdmobMrec::OnLoaded(float timeOut, LoadResult& result) {
    _isReady = true;
    SetStatus(AdEvent::LoadAvaiable);
    AdsManager::Log(fmt::format("{}AdRequest: {}{}", TAG, NameOf(status()), LoadTimeNote(timeOut)));
    AnswerAndForget(result, ad.get(), status());

    // The place may have changed since the request, through another IELoadAd or ShowAd, so it is
    // set again before the view can show.
    AdmobHelper::SetAdCustomPosition(ad, adPosition, adPositionOffset);
    // The flag is read when the load ends, not when it starts, so a request withdrawn meanwhile
    // leaves the view loaded but hidden, ready for ShowAd.
    if (!*AdsManager::IsShowMrecRequest) {
        ad->Hide();
        return;
    }
    SetStatus(AdEvent::ShowRequest);
    SetStatus(AdEvent::Show);
    ad->Show();
}

void AdmobMrec::OnLoadFailed(const ServiceError& error, float timeOut, LoadResult& result) {
    SetStatus(AdEvent::LoadNotAvaiable);
    Log::Error("{}AdRequest loaded: {} {}{}", TAG, error.what(), adUnitId, LoadTimeNote(timeOut));
    ad->Destroy();
    _isReady = false;
    // Two failures in a row take the index from 0 to 2, and RotatedId gets that number at the next
    // load that picks an id.
    ++adUnitIdIndex;
    AnswerAndForget(result, nullptr, status());
}

void AdmobMrec::ShowAd(BannerPos position, glm::ivec2 offset) {
    if (!ad)
        return;
    // Kept for the ShowAd without arguments and for OnLoaded, which place the view by these
    // fields.
    adPosition = position;
    adPositionOffset = offset;
    AdmobHelper::SetAdCustomPosition(ad, position, offset);
    SetStatus(AdEvent::Show);
    ad->Show();
}

void AdmobMrec::HideAd() {
    if (!ad)
        return;
    SetStatus(AdEvent::Close);
    ad->Hide();
}

void AdmobMrec::DestroyAd() {
    try {
        if (ad)
            ad->Destroy();
        AdsManager::SetStatus(adType, AdEvent::None);
    } catch (const std::exception& error) {
        AdsManager::LogException(error);
    }
}
