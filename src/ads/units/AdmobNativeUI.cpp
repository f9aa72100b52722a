/*
 * Loads a native ad, has it rendered in its view and replaces it from time to time. LoadAd decides
 * whether to refuse, show the ad at hand, hold back or call Request; the network's callbacks come
 * back through the dispatcher, move the status on and may plan the next LoadAd. lastTimeLoaded and
 * timeToReload say when an ad is due for replacement, and countShowSuccessToSwitch says when the
 * next unit id is taken. DestroyAd stops the show and the planned reloads along with the ad.
 */
#include "ads/units/AdmobNativeUI.h"

#include "Base/state/GameStateManager.h"
#include "ads/AdsManager.h"
#include "ads/Callbacks.h"
#include "ads/UMP.h"
#include "ads/UnitIds.h"
#include "analytics/DebugMode.h"
#include "data/profile/DataManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Dispatcher.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/services/AdNetwork.h"
#include "platform/storage/Prefs.h"

#include <cmath>

using namespace Base::Ads;

namespace {

constexpr auto kTestUnit = "ca-app-pub-3940256099942544/2247696110";
constexpr auto kClicks = "totalClick";
constexpr auto kImpressions = "totalShowSuccess";
/// An impression count that makes the next load take the next unit id.
constexpr int kSwitchNow = 9999;
constexpr float kRetryStep = 15;

/// A handler for the network that runs `method` from the dispatcher.
template <class... Args>
auto Posted(AdmobNativeUI* view, void (AdmobNativeUI::*method)(Args...)) {
    // The handler keeps a Ref, as the network may answer after the component has gone, and [=]
    // copies the arguments, as references from the network need not outlive its call.
    return [owner = Ref<AdmobNativeUI>(view), method](Args... args) {
        Service<Dispatcher>().Post(owner, [=] { ((*owner).*method)(args...); });
    };
}

} // namespace

void AdmobNativeUI::Awake() {
    // Both events pass whether ads are off. Turning them on again only brings the container back;
    // it starts no load.
    const auto onAdsOff = [this](bool off) {
        if (off)
            DestroyAd();
        containter->SetActive(!off);
    };
    UserDataBase::OnRemovedAdsChanged->Add(this, onAdsOff);
    UserDataBase::OnVIPChanged->Add(this, onAdsOff);
    GameStateManager::OnGameStateChanged->Add(
        this, [this](GameState state, GameState, const std::any&) { itemName = NameOf(state); });
}

void AdmobNativeUI::Start() {
    if (autoLoadOnStart)
        StartRoutine(LoadAfterDelay());
    timeToReload = std::floor(timeAutoReload);
}

Routine AdmobNativeUI::LoadAfterDelay() {
    co_await WaitRealSeconds{timeAutoReloadDelay};
    LoadAd();
}

const std::vector<std::string>& AdmobNativeUI::adUnitIdList() const {
    return Service<Device>().IsApple() ? _adUnitIdIPhoneList : _adUnitIdAndroidList;
}

// Test mode goes first. Otherwise an empty id is filled with the first of the platform's list and
// kept until a load sets another; with no ids the result is empty, which Request checks for.
std::string AdmobNativeUI::adUnitId() {
    if (isTest)
        return kTestUnit;
    if (_adUnitId.empty() && !adUnitIdList().empty())
        _adUnitId = adUnitIdList().front();
    return _adUnitId;
}

std::string AdmobNativeUI::CounterKey(const char* counter) const {
    // With placement shop and item Home the click key is totalClick_shop_Home. itemName follows
    // the game state, so the counts are kept apart by state.
    return fmt::format("{}_{}_{}", counter, placementName, itemName);
}

float AdmobNativeUI::totalClick() const {
    return Prefs::GetFloat(CounterKey(kClicks));
}

float AdmobNativeUI::totalShowSuccess() const {
    // The default keeps a rate divided by this count finite before the first impression; that
    // impression then stores 1.001.
    return Prefs::GetFloat(CounterKey(kImpressions), 0.001f);
}

void AdmobNativeUI::Count(const char* counter, float value) const {
    Prefs::SetFloat(CounterKey(counter), value);
    Prefs::Save();
}

void AdmobNativeUI::LoadAd() {
    if (RefusesToLoad())
        return;
    if (status() == AdEvent::LoadAvaiable) {
        Log("LoadAd Avaiable --> ShowAd");
        CancelReloadAd();
        StartShow();
        return;
    }

    // An ad loaded at 12:00:00 with a timeToReload of 30 is due at 12:00:30. From then on the
    // status is cleared, so even a shown ad or an unanswered request can be replaced; before that,
    // ShowSuccess and LoadRequest hold a new request back.
    const DateTime due = lastTimeLoaded.AddSeconds(timeToReload);
    if (due <= Calendar::Now()) {
        LogWarning("LoadAd TIME to reload " + due.ToText() + " " + Calendar::Now().ToText());
        SetStatus(AdEvent::None);
    }
    if (status() == AdEvent::ShowSuccess || status() == AdEvent::LoadRequest)
        LogWarning("LoadAd NOTTIME to reload " + NameOf(status()));
    else
        Request();
}

bool AdmobNativeUI::RefusesToLoad() {
    UserData* profile = DataManager::UserData();
    const bool forGood = profile && (AdsManager::IsNotShowAds() || DataManager::InReview());
    if (forGood)
        LogWarning(fmt::format("LoadAd BUT isVIP {} or {} --> RETURN", FlagText(profile->isVIP()),
                               FlagText(profile->isRemovedAds())));
    else if (!AdsManager::GameConfig().adUseNative)
        LogWarning("LoadAd BUT adUseNative False --> RETURN");
    else if (!UMP::CanRequestAds())
        LogWarning("LoadAd BUT CanRequestAds False --> RETURN");
    else
        return false;

    DestroyAd();
    SetStatus(AdEvent::Cancel);
    AnswerAndForget(onResult, adType, status());
    // When ads are off for good the game object goes too, after the answer has gone out; after the
    // other refusals the component stays and a later LoadAd can try again.
    if (forGood)
        Destroy(gameObject());
    return true;
}

void AdmobNativeUI::Request() {
    DestroyAd();
    showSuccessToSwitch = AdsManager::GameConfig().adUseNativeBannerSwitch();
    // Enough paid impressions, or no id at all, move on to the next id. With a limit of 5, the
    // fifth impression makes the next request switch; kSwitchNow forces it for limits up to 9999.
    if (countShowSuccessToSwitch >= showSuccessToSwitch || adUnitId().empty()) {
        countShowSuccessToSwitch = 0;
        _adUnitId = RotatedId(adUnitIdList(), ++adUnitIdIndex, _adUnitId);
    }
    if (adUnitId().empty())
        return LogError(fmt::format("{}LoadAd ID NULL", TAG));

    _adUnitId = Strings::Trim(adUnitId());
    SetStatus(AdEvent::LoadRequest);
    StartLoadClock();
    adLoader = Service<AdNetwork>().CreateNativeLoader(_adUnitId);
    adLoader->onLoaded = Posted(this, &AdmobNativeUI::OnLoaded);
    adLoader->onFailed = Posted(this, &AdmobNativeUI::OnFailed);
    adLoader->onClicked = Posted(this, &AdmobNativeUI::OnClicked);
    adLoader->Load({});
}

Routine AdmobNativeUI::DOLoadAd(Result result, std::string id, std::string placement,
                                std::string item, float timeOut, bool showOnLoaded,
                                bool autoReload) {
    Log(fmt::format("Loading Native... with timeout {}", timeOut));
    _adUnitId = OrDefault(id, _adUnitId);
    placementName = placement;
    itemName = item;
    onResult = result;
    isShowOnLoaded = showOnLoaded;
    isAutoReload = autoReload;

    // A refused load may destroy this component while the caller's routine lives on.
    const Ref<AdmobNativeUI> self = this;
    // None counts as waiting because a request without an id leaves the status there; such a load
    // ends by the time-out.
    const auto isWaiting = [self] {
        return self && (self->status() == AdEvent::None || self->status() == AdEvent::LoadRequest);
    };
    LoadAd();
    for (float left = timeOut; left > 0 && isWaiting(); left -= Time::Delta())
        co_await NextFrame{};
    if (isWaiting()) {
        Log(fmt::format("Loading Native... TIMEOUT with {}", timeOut));
        SetStatus(AdEvent::LoadTimeOut);
        AnswerAndForget(onResult, adType, status());
    }
}

bool AdmobNativeUI::IsStillWanted() {
    if (!IsActiveAndEnabled()) {
        LogWarning("The view is gone --> DestroyAd");
        DestroyAd();
    }
    return IsActiveAndEnabled();
}

void AdmobNativeUI::OnLoaded(const std::shared_ptr<NativeAd>& ad) {
    if (!IsStillWanted())
        return;
    Log(fmt::format("OnNativeAdLoaded in {:.2f} seconds", LoadSeconds()));
    SetStatus(AdEvent::LoadAvaiable);
    lastTimeLoaded = Calendar::Now();
    reloadCount = 0;
    if (!ad)
        return DestroyAd();

    nativeAd = ad;
    // The callback is kept, so a later automatic reload answers the same caller again.
    Answer(onResult, adType, status());
    if (isShowOnLoaded)
        StartShow();
    CancelReloadAd();
    if (isAutoReload) {
        if (const float tuned = AdsManager::GameConfig().adUseNativeTimeReLoad; tuned > 0)
            timeAutoReload = tuned;
        timeToReload = std::floor(timeAutoReload);
        // The timer ends one second after the ad falls due. With a timeAutoReload of 30.7,
        // timeToReload is 30 and the reload is planned for 31 seconds, so LoadAd's test of the
        // time passes.
        DelayReloadAd(timeToReload + 1);
    }
}

void AdmobNativeUI::OnFailed(const ServiceError& error) {
    if (!IsStillWanted())
        return;
    LogWarning(fmt::format("OnNativeAdFailedToLoad in {:.2f} seconds", LoadSeconds()));
    SetStatus(AdEvent::LoadNotAvaiable);
    LogError(fmt::format("{}OnNativeAdFailedToLoad {}", TAG, error.what()));
    if (isAutoReload && reloadCount < reloadMax) {
        // The waits grow as 15, 30, 45 seconds until reloadCount reaches reloadMax. Then the count
        // starts again, and the request one second later takes another id.
        const float delay = kRetryStep * static_cast<float>(++reloadCount);
        LogWarning(fmt::format("re-load in {} seconds", delay));
        ReloadIn(delay);
    } else if (isAutoReload) {
        LogWarning("switch and re-load in second");
        reloadCount = 0;
        countShowSuccessToSwitch = kSwitchNow;
        ReloadIn(1);
    }
    Answer(onResult, adType, status());
}

void AdmobNativeUI::OnClicked() {
    Count(kClicks, totalClick() + 1);
    countShowSuccessToSwitch = kSwitchNow;
    Log(fmt::format("OnNativeAdClicked!!! {:.1f}%", clickRate() * 100));
    Answer(onClick);
    SetStatus(AdEvent::Click);
    if (onClickReload) {
        // With the time cleared, LoadAd finds the ad due even if a paid impression sets
        // ShowSuccess within the half second.
        lastTimeLoaded = {};
        SetStatus(AdEvent::None);
        reloadCount = 0;
        DelayReloadAd(0.5f);
    }
}

void AdmobNativeUI::OnPaid(const AdValue& value) {
    Count(kImpressions, totalShowSuccess() + 1);
    ++countShowSuccessToSwitch;
    SetStatus(AdEvent::ShowSuccess);
    AdsManager::LogImpressionData(AdMediation::ADMOB, placementName, &value, adUnitId());
}

void AdmobNativeUI::StartShow() {
    // Stops a render still in progress, so that two do not fill the same view at once.
    m_show.Stop();
    m_show = StartRoutine(ShowAd());
}

Routine AdmobNativeUI::ShowAd() {
    if (!AdsManager::GameConfig().adUseNative) {
        LogWarning("ShowAd BUT adUseNative False");
        DestroyAd();
        co_return;
    }
    SetStatus(AdEvent::ShowRequest);
    if (!nativeAd) {
        SetStatus(AdEvent::Show);
        SetStatus(AdEvent::ShowFailed);
        co_return;
    }

    Log("ShowAd Start render native ad");
    nativeAd->onPaid = Posted(this, &AdmobNativeUI::OnPaid);
    co_await Render(nativeAd, adUnitId());
    SetStatus(AdEvent::Show);
}

void AdmobNativeUI::DestroyAd() {
    // The show stops before the pictures and the ad go, since rendering works with that ad.
    m_show.Stop();
    CancelReloadAd();
    ClearPictures();
    if (const auto ad = std::exchange(nativeAd, nullptr))
        ad->Destroy();
    adLoader = nullptr;
}

void AdmobNativeUI::CancelReloadAd() {
    for (RoutineHandle& reload : std::exchange(m_reloads, {}))
        reload.Stop();
}

// Adds a reload beside those already planned; ReloadIn drops the others first.
void AdmobNativeUI::DelayReloadAd(float seconds) {
    m_reloads.push_back(CallLater(seconds, [this] { LoadAd(); }));
}

void AdmobNativeUI::ReloadIn(float seconds) {
    CancelReloadAd();
    DelayReloadAd(seconds);
}

std::string AdmobNativeUI::Line(const std::string& message) {
    return fmt::format("{}{} {} {}\n{}", TAG, Strings::Upper(placementName),
                       Strings::Upper(itemName), adUnitId(), message);
}

void AdmobNativeUI::Log(const std::string& message) {
    if (DebugMode::IsOn())
        ::Log::Info("{}", Line(message));
}

void AdmobNativeUI::LogWarning(const std::string& message) {
    if (DebugMode::IsOn())
        ::Log::Warning("{}", Line(message));
}

// Unlike Log and LogWarning, this writes outside debug mode too.
void AdmobNativeUI::LogError(const std::string& message) {
    ::Log::Error("{}", Line(message));
}
