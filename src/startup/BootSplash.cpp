#include "startup/BootSplash.h"

#include "ads/AdTypes.h"
#include "ads/AdsManager.h"
#include "ads/UMP.h"
#include "ads/ui/AdsToast.h"
#include "ads/units/AdmobInterstitial.h"
#include "ads/units/AdmobMrec.h"
#include "analytics/ATTHelper.h"
#include "analytics/FirebaseManager.h"
#include "analytics/FirebaseRemote.h"
#include "city/GameManager.h"
#include "data/PlayerPreb.h"
#include "data/profile/DataManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/storage/Prefs.h"
#include "startup/InAppUpdate.h"

#include <fmt/format.h>

using namespace Base;
using namespace Base::Ads;

namespace {

constexpr auto kGateAnswersKey = "isShowBanner";
constexpr auto kOpeningAdsKey = "isShowInterstitial";

void CountUp(const char* key) {
    Prefs::SetInt(key, std::min(Prefs::GetInt(key), std::numeric_limits<int>::max() - 1) + 1);
    Prefs::Save();
}

void AnnounceStep(const std::string& logLine, const std::string& toast, float progress) {
    Log::Info("{}", logLine);
    AdsToast::SetUpdate(toast, progress, 0.5f, true);
}

bool MayRequestAds() {
    return UMP::CanRequestAds() && !DataManager::InReview() && !AdsManager::IsNotShowAds();
}

void WarnOfSceneLoad() {
    Log::Warning(
        "Code that needs the splash to be gone should wait while AdsSplash.IsShowing holds");
}

} // namespace

bool BootSplash::isShowBanner() {
    return Prefs::GetInt(kGateAnswersKey) == 0;
}

void BootSplash::SetIsShowBanner(bool) {
    CountUp(kGateAnswersKey);
}

bool BootSplash::isShowInterstitial() {
    return Prefs::GetInt(kOpeningAdsKey) < showInterstitial();
}

void BootSplash::SetIsShowInterstitial(bool) {
    CountUp(kOpeningAdsKey);
}

int BootSplash::showInterstitial() {
    return DataManager::GameConfig() ? DataManager::GameConfig()->adShowInterFTUE : 1;
}

void BootSplash::Awake() {
    gameObject().KeepAcrossLoads();
}

void BootSplash::Start() {
    SetShowing(true);
    if (!interAd)
        interAd = gameObject().GetComponent<AdmobInterstitial>();
    if (!mrecAd)
        mrecAd = gameObject().GetComponent<AdmobMrec>();
    actionScreen->SetActive(false);
    Service<AudioListener>().volume = 0;
    WireGate();
    StartRoutine(DOLoad());
}

void BootSplash::OnDestroy() {
    SetShowing(false);
    AdsToast::HideLoading();
    AdsManager::SetStatus(AdType::InterOpen, AdEvent::None);
    // The city is no longer enabled when the app is quitting, and the scene is then kept for the
    // next launch.
    const auto city = GameManager::Instance;
    if (city && city->IsActiveAndEnabled() && PlayerPreb::FirstTimeOpenGame() == 0)
        city->PlayCutScene(CutSceneType::DemoCarFirstOpen);
}

Routine BootSplash::DOLoad() {
    co_await StartServices();
    if (!MayRequestAds()) {
        co_await IELoadGameScene();
        co_await IECheckToShowInterOpen();
        co_return;
    }

    if (const float wait = AdsManager::GameConfig().timeToWaitOpenAd(); wait > 0)
        timeOutLoadAd = wait;
    if (AdsManager::UserData().adInterstitial() == 0)
        timeOutLoadAd *= 2;

    if (isShowBanner())
        co_await IELoadMrecOpen();
    co_await IELoadGameScene();
    if (isShowInterstitial())
        co_await IELoadInterOpen();

    if (mrecAd && mrecAd->isCanShowAd()) {
        actionScreen->SetActive(true);
        mrecAd->ShowAd();
        OnGateShown();
        co_await IEAutoClose(autoCloseTime);
    } else {
        co_await IECheckToShowInterOpen();
    }
}

Routine BootSplash::StartServices() {
    AnnounceStep("Data manager initialize....", "Data manager initialize...", 0.05f);
    co_await DataManager::DOLoad();
    AnnounceStep("Checking ATT...", "Checking ATT...", 0.1f);
    co_await ATTHelper::DOCheckATT();
    AnnounceStep("Firebase Manager initialize...", "Firebase Manager initialize......", 0.15f);
    co_await FirebaseRemote::Init();
    AnnounceStep("Firebase manager getting remote config...",
                 "Firebase manager getting remote config...", 0.2f);
    co_await FirebaseRemote::Get();

    if (DataManager::IsForceUpdate() || AdsManager::GameConfig().inAppUpdate)
        co_await CheckForUpdate();

    FirebaseManager::LogATTrackingStatus();
    AnnounceStep("Checking UMP...", "\"We\" asks for your consent to improve the best experience!",
                 0.3f);
    co_await waitForSeconds;
    co_await UMP::DOGatherConsent(false);

    AdsToast::SetUpdate("Ads manager init...", 0.35f, 0.5f, true);
    FirebaseManager::LogEvent("ad_manganger_init");
    co_await AdsManager::DOInit(false);
}

Routine BootSplash::CheckForUpdate() {
    AnnounceStep("Checking new version...", "Checking new version...", 0.25f);
    bool available = false;
    const InAppUpdate::Answer record = [&available](bool answer) { available = answer; };
    co_await inAppUpdate->CheckForUpdate(record);
    const InAppUpdate::ErrorCallback noCallback;
    if (available)
        co_await inAppUpdate->DOShow(noCallback, DataManager::IsForceUpdate());
}

Routine BootSplash::IELoadGameScene() {
    SceneManager& scenes = Service<SceneManager>();
    if (!scenes.IsLoaded(scenes.NameAt(loadSceneMainIndex))) {
        AdsToast::SetUpdate("Loading main scene...", 0.55f, 1, true);
        FirebaseManager::LogEvent("load_scene_main");
        co_await LoadScene(loadSceneMainIndex, loadSceneMainMode);
    }
    const int target = loadSceneGameIndex >= 2 ? loadSceneGameIndex : loadSceneMainIndex;
    if (target != loadSceneMainIndex && !scenes.IsLoaded(scenes.NameAt(target))) {
        AdsToast::SetUpdate("Loading game scene...", 0.6f, 1, true);
        FirebaseManager::LogEvent("load_scene_game");
        co_await LoadScene(target, loadSceneGameMode);
    }
    FirebaseManager::LogEvent("active_scene_game");
    WarnOfSceneLoad();
    scenes.SetActiveScene(scenes.NameAt(target));
    co_await waitForSeconds;
}

Routine BootSplash::LoadScene(int index, LoadSceneMode mode) {
    WarnOfSceneLoad();
    const SceneLoad load = Service<SceneManager>().LoadAsync(index, mode);
    // Also for any load that the new scene asks for, so that none is asked for twice.
    while (Service<SceneManager>().IsLoading())
        co_await waitForSeconds;
    if (load.Failed()) {
        Engine::Current().Fail(
            fmt::format("start-up cannot load the scene at build index {}", index));
        StopAllRoutines();
    }
}

Routine BootSplash::IEAutoClose(float seconds) {
    constexpr float kLastSeconds = 5;
    AdsToast::SetUpdate(GateToast(), 0.85f, 0, false);
    AdsManager::Log("DOAutoCloseAndLoadGame");
    for (float remaining = seconds; remaining > 0;) {
        remaining -= Time::Delta();
        if (remaining <= kLastSeconds) {
            const std::string toast =
                fmt::format("Auto close and show later in {}s", std::lround(remaining));
            AdsToast::SetUpdate(toast, 0.9f, 0, false);
            // Shown 2 s after the first frame that may, and again 2 s after a refused year hid it.
            if (MayConfirm() && !m_confirmOffer.IsRunning())
                m_confirmOffer = CallLater(2, [this] { ShowBtnYear(); });
        }
        co_await NextFrame{};
    }
    OnGateTimedOut();
    CloseGate();
    co_await IECheckToShowInterOpen();
}

void BootSplash::RestartCountdown() {
    StopAllRoutines();
    // An offer of the last countdown would show the button to an age that may not confirm.
    WithdrawConfirm();
    StartRoutine(IEAutoClose(autoCloseTime / 2));
}

void BootSplash::WithdrawConfirm() {
    m_confirmOffer.Stop();
}

void BootSplash::PassGate() {
    CloseGate();
    StopAllRoutines();
    StartRoutine(IECheckToShowInterOpen());
}

void BootSplash::CloseGate() {
    WithdrawConfirm();
    if (mrecAd)
        mrecAd->DestroyAd();
    actionScreen->SetActive(false);
}

Routine BootSplash::Finish() {
    if (mrecAd)
        mrecAd->DestroyAd();
    co_await waitForSeconds;
    actionScreen->SetActive(false);
    AdsToast::HideLoading();
    SetShowing(false);
    AdsManager::InitBanner();
    onFinished.Raise();
    CallLater(1, [this] { Destroy(gameObject()); });
}
