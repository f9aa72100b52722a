/*
 * Starts the ad network once consent allows it and runs three full-screen formats through one
 * shared path. StartFormat leads to Load, Request and OnReady; Show leads to Present and OnClosed.
 * Each step finds its ad, ids and status in the Supply of its format. isInit holds requests back
 * until the network runs, and a supply's isShowing keeps loads and further shows away from an ad
 * that is up. A load error moves the unit index on, so the next load asks for another id.
 */
#include "ads/networks/AdmobHelper.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "ads/Callbacks.h"
#include "ads/UMP.h"
#include "ads/UnitIds.h"
#include "ads/units/AdmobAppOpen.h"
#include "ads/units/AdmobMrec.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/services/AdNetwork.h"

namespace Base::Ads {

namespace {

/// Start-up goes on without ads after this many seconds; a later answer still starts them.
constexpr double kStartTimeOut = 10;
constexpr float kMrecTimeOut = 5;

/// What tells the full-screen formats apart: their kind of ad, their ids and their log lines.
struct Format {
    FullScreenFormat kind;
    // Points to a member, not to a list: StartFormat applies it to the units from the settings to
    // reach the ids of this format.
    AdUnitId::Ids AdUnitId::*unitIds;
    const char* name;
    const char* load;
    const char* request; ///< Null for none.
    const char* loaded;  ///< Null for none.
    const char* show;
};

/// In the order of the adapter's supplies.
constexpr Format kFormats[] = {
    {FullScreenFormat::Rewarded, &AdUnitId::rewardIds, "RewardedAd", "RewardLoad",
     "RewardedAd try Load", "RewardedAd ad loaded with response : ", "ShowRewarded"},
    {FullScreenFormat::Interstitial, &AdUnitId::interIds, "InterstitialAd", "InterLoad", nullptr,
     "Interstitial ad loaded with response : ", "ShowInterstitial"},
    {FullScreenFormat::RewardedInterstitial, &AdUnitId::rewardInterIds, "RewardedInterstitialAd",
     "ReInterLoad", "RewardedInterstitialAd Load", nullptr, "RewardInterShow"},
};

// The index serves both kFormats and m_supplies, so the two must keep the same order. Every type
// other than Reward and Inter gets 2, so pass full-screen formats only.
size_t IndexOf(AdType type) {
    return type == AdType::Reward ? 0 : type == AdType::Inter ? 1 : 2;
}

const Format& FormatOf(AdType type) {
    return kFormats[IndexOf(type)];
}

} // namespace

// First values only; MeasureRoom overwrites both whenever a banner is placed by coordinates.
void AdmobHelper::Start() {
    DeviceScalePixel = Service<AdNetwork>().DeviceScale();
    DeviceSafeWidthPixel = Service<AdNetwork>().DeviceSafeWidth();
}

// An answer after 4 seconds reaches onInitDone twice as true, from onStarted and from the last
// line. An answer after 14 seconds gives false at 10 and true at 14. A call made while the network
// is still starting does not wait and answers false at once.
Routine AdmobHelper::DOInit(std::function<void(bool)> onInitDone) {
    if (!isInit && !isInitializing) {
        StartNetwork(onInitDone);
        const double deadline = Time::RealNow() + kStartTimeOut;
        while (isInitializing && Time::RealNow() < deadline)
            co_await NextFrame{};
        // Written only after the wait, so onStarted finds it false when the network answers in
        // time.
        m_startIsLate = isInitializing;
        if (m_startIsLate)
            Log::Error("{}Initialize: no answer in {} s, going on without ads", TAG(),
                       kStartTimeOut);
    }
    Answer(onInitDone, isInit);
}

void AdmobHelper::StartNetwork(const std::function<void(bool)>& onInitDone) {
    if (!UMP::CanRequestAds()) {
        Log::Error("{}UMP ConsentStatus --> {} CanRequestAds: FALSE --> NOT INIT", TAG(),
                   NameOf(Service<ConsentClient>().Status()));
        Answer(onInitDone, false);
        // isInitializing is still false here, so DOInit does not wait, and a later DOInit may try
        // again.
        UMP::QueueConsentReset();
        return;
    }

    isInitializing = true;
    const auto onStarted = [this, onInitDone](const AdNetwork::AdapterStatus& adapters) {
        const std::string rule(48, '-');
        Log::Info("{} Adapter Status Map CHECK {}", TAG(), rule);
        for (const auto& [name, state] : adapters)
            Log::Info("{} Adapter {} is {}", TAG(), name, state);
        Log::Info("{} Adapter Status Map DONE {}", TAG(), rule);
        // Both flags change before onInitDone is told, because Show and BannerInit check isInit
        // and would turn a listener away.
        isInit = true;
        isInitializing = false;
        Answer(onInitDone, true);
        // BannerInit does nothing before isInit is set, so a banner wanted during a late start has
        // to be started now.
        if (m_startIsLate && *AdsManager::IsShowBannerRequest)
            AdsManager::InitBanner();
        AdsManager::Log(fmt::format("{}Initialize: DONE {} adapters", TAG(), adapters.size()));
    };
    Service<AdNetwork>().Initialize(
        {.raiseEventsOnMainThread = true, .pauseAppInBackgroundOnIos = true},
        WhileAlive(this, onStarted));
}

AdmobHelper::Supply& AdmobHelper::SupplyOf(AdType format) {
    return m_supplies[IndexOf(format)];
}

// An ad that is held but can no longer be shown counts as not ready, so Load replaces it.
bool AdmobHelper::IsReady(AdType format) const {
    const auto& ad = m_supplies[IndexOf(format)].ad;
    return ad && ad->CanShow();
}

void AdmobHelper::StartFormat(AdType format) {
    Supply& supply = SupplyOf(format);
    // The ids are read from the settings on the first call only; later calls just load.
    if (!std::exchange(supply.slot.isInit, true))
        supply.unitIds = AdsManager::SettingsAds().AdmobUnits().*FormatOf(format).unitIds;
    Load(supply.slot);
}

void AdmobHelper::Load(AdSlot& slot) {
    Supply& supply = SupplyOf(slot.type);
    const std::string tag = TAG() + FormatOf(slot.type).name;
    AdsManager::Log(TAG() + FormatOf(slot.type).load + ": Status: " + NameOf(slot.status));
    // Request destroys the ad held by the supply, so going on here could destroy the one on
    // screen.
    if (supply.isShowing)
        return;
    if (slot.status == AdEvent::LoadRequest) {
        AdsManager::LogWarning(tag + " is loading --> return");
        return;
    }

    if (slot.type == AdType::Reward && !supply.unitIds.empty())
        AdsManager::LogWarning(tag + " UnitId SWITCH " + std::string(58, '-'));
    // With an empty list the slot's present id is the fallback, so an id set earlier stays in use.
    slot.adUnitId =
        IdOrTestUnit(slot.type, RotatedId(supply.unitIds, supply.unitIdIndex, slot.adUnitId));
    AdsManager::Log(tag + " Load: " + slot.adUnitId + TestUnitNote());
    if (slot.adUnitId.empty())
        AdsManager::LogWarning(tag + " UnitId NULL or Empty --> return");
    else if (IsReady(slot.type))
        OnReady(slot);
    else
        Request(supply);
}

void AdmobHelper::Request(Supply& supply) {
    // The supply lets go of the old ad first, so IsReady is false until the new one arrives.
    if (const auto spent = std::exchange(supply.ad, nullptr))
        spent->Destroy();
    const Format& format = FormatOf(supply.slot.type);
    if (format.request)
        AdsManager::Log(TAG() + format.request);
    // Set before the request goes out, so that an answer coming at once is not overwritten by
    // LoadRequest.
    SetStatus(supply.slot, AdEvent::LoadRequest);

    // The captured references outlive this call: the supply is a member of the adapter and the
    // format sits in a constant table.
    const auto onAnswer = [this, &supply, &format](const std::shared_ptr<FullScreenAd>& ad,
                                                   const MaybeError& error) {
        // An overlapping load must not take the status or the caller from the ad that is up.
        if (supply.isShowing)
            return;
        if (!ad || error)
            return OnLoadFailed(supply.slot, error);
        if (format.loaded)
            AdsManager::Log(TAG() + format.loaded + ad->ResponseInfo());
        // Stored before OnReady, so whoever hears of the new status finds IsReady true.
        supply.ad = ad;
        OnReady(supply.slot);
    };
    Service<AdNetwork>().Load(format.kind, Strings::Trim(supply.slot.adUnitId),
                              WhileAlive(this, onAnswer));
}

// The arguments are taken by value because the routine is suspended in BeginShow and uses them
// after the caller's own may be gone.
Routine AdmobHelper::Show(AdType format, AdResult result, std::string placement, std::string item) {
    Supply& supply = SupplyOf(format);
    AdSlot& slot = supply.slot;
    if (!slot.isInit) {
        if (isInit)
            StartFormat(format);
        co_return;
    }
    // Two requests in one frame both pass the facade's guard.
    if (supply.isShowing) {
        Answer(result, AdEvent::ShowNotTime, format);
        co_return;
    }

    slot.placementName = placement;
    slot.itemName = item;
    if (IsReady(format)) {
        AdsManager::Log(TAG() + FormatOf(format).show + " -> Ready");
        // Claimed before the wait below, during which another Show or Load could otherwise take or
        // replace this ad.
        supply.isShowing = true;
        co_await BeginShow(slot, result);
        // Asked again because the ad may have stopped being showable during the wait.
        if (IsReady(format)) {
            Present(supply);
            co_return;
        }
        // Takes the announcement back before the refusal below. With isShowing left set, Load
        // would return at once; with onShowSuccess left set, a result already answered could be
        // answered again.
        supply.isShowing = false;
        slot.onShowSuccess = nullptr;
        AdsManager::PauseApp(false);
    }

    // This may replace LoadRequest, so the Load below can overlap one still running; the check in
    // Request's answer allows for that.
    SetStatus(slot, format == AdType::Inter ? AdEvent::LoadNotAvaiable : AdEvent::ShowNotAvailable);
    Answer(result, slot.status, format);
    // Being asked for gives the format its full number of retries again.
    slot.reloadCount = 0;
    Load(slot);
}

// Needs a loaded ad, which Show has just checked. The handlers are attached before the ad is
// shown, so that no event is missed.
void AdmobHelper::Present(Supply& supply) {
    AdSlot& slot = supply.slot;
    FullScreenAd& ad = *supply.ad;
    ad.onFailed =
        WhileAlive(this, [this, &slot](const ServiceError& error) { OnShowFailed(slot, error); });
    ad.onClosed = WhileAlive(this, [this, &supply] { OnClosed(supply); });
    ad.onPaid = WhileAlive(this, [&slot](const AdValue& value) {
        AdsManager::LogImpressionData(kNetwork, slot.placementName, &value, slot.adUnitId);
    });

    // An interstitial has no reward, so its impression counts as success. The other formats
    // succeed only when the reward is earned, not by being closed.
    if (slot.type == AdType::Inter) {
        ad.onImpression = WhileAlive(this, [this] { InterOnShowSuscess(); });
        ad.Show();
        return;
    }
    ad.Show(WhileAlive(this, [this, &slot](const AdReward& reward) {
        AdsManager::Log(fmt::format("{}{}Show userEarnedRewardCallback: {} {}", TAG(),
                                    NameOf(slot.type), reward.amount, reward.type));
        OnShowSuccess(slot);
    }));
}

void AdmobHelper::OnClosed(Supply& supply) {
    // Cleared first, since Load refuses to work for a supply that is showing.
    supply.isShowing = false;
    const auto backToFirstId = [&supply] { supply.unitIdIndex = 0; };
    if (supply.slot.type == AdType::RewardInter) {
        RewardInterOnClose();
        backToFirstId();
    } else {
        OnClose(supply.slot, backToFirstId);
    }
}

void AdmobHelper::RewardInterOnClose() {
    AdsManager::Log(TAG() + "RewardInterOnClose: " + NameOf(rewardInterStatus));
    OnClose(m_rewardInter, nullptr);
}

void AdmobHelper::OnShowSuccess(AdSlot& slot) {
    AdsAdapter::OnShowSuccess(slot);
    // An earned reward brings back the first id and all the retries.
    if (slot.type == AdType::Reward)
        rewardReloadCount = adRewardUnitIdIndex = 0;
}

void AdmobHelper::OnReady(AdSlot& slot) {
    // The rewarded interstitial earns its retries back only by being asked for.
    if (slot.type == AdType::RewardInter)
        SetStatus(slot, AdEvent::LoadAvaiable);
    else
        AdsAdapter::OnReady(slot);
}

void AdmobHelper::OnLoadFailed(AdSlot& slot, const MaybeError& error) {
    if (error) {
        int& index = SupplyOf(slot.type).unitIdIndex;
        Log::Error(
            "{}{}OnLoadFailed Error: {} re-trying in {} seconds {}/{} ad{}UnitIdIndex: {} {}",
            TAG(), NameOf(slot.type), error->what(), slot.reloadStep, slot.reloadCount,
            slot.reloadMax, NameOf(slot.type), index, slot.adUnitId);
        // May run past the end of the list, as RotatedId wraps it: with 2 ids, a failure at index
        // 1 gives 2, and the next load uses 0. Without an error the same id is tried again.
        ++index;
    }
    AdsAdapter::OnLoadFailed(slot, error);
}

void AdmobHelper::OnShowFailed(AdSlot& slot, const MaybeError& error) {
    const bool explain = slot.type == AdType::Inter || AdsManager::IsDebug();
    Log::Error("{}{}OnShowFailed {}Error: {}", TAG(), NameOf(slot.type),
               slot.type == AdType::Reward ? "" : slot.adUnitId + " ",
               explain ? MessageOf(error) : "Unknown");
    // Cleared before the base class handles the failure, so that a reload from there is not
    // refused by Load.
    SupplyOf(slot.type).isShowing = false;
    AdsAdapter::OnShowFailed(slot, error);
}

void AdmobHelper::MrecShow(BannerPos position, glm::ivec2 offset, const std::string& placement,
                           const std::string& item) {
    if (!mRec || !isInit)
        return;
    if (mRec->isCanShowAd()) {
        mRec->ShowAd(position, offset);
        return;
    }
    // The ids are handed over again before each load, and the wanted place goes along with the
    // load.
    mRec->InitAd(AdsManager::SettingsAds().AdmobUnits().mrecIds);
    StartRoutine(mRec->IELoadAd(nullptr, position, offset, "", placement, item, kMrecTimeOut));
}

void AdmobHelper::MrecHide() {
    if (mRec)
        mRec->HideAd();
}

Routine AdmobHelper::DOShowAppOpen(AdResult result, std::string placement, std::string item,
                                   float timeOut) {
    // Nothing may be requested before consent has let the network start.
    if (appOpen && isInit)
        co_await appOpen->WaitUntilShow(result, placement, item, timeOut);
}

} // namespace Base::Ads
