#include "ads/AdsManager.h"

#include "Base/Singleton.h"
#include "ads/AdsSettings.h"
#include "ads/networks/AdmobHelper.h"
#include "ads/networks/AdvertyHelper.h"
#include "ads/networks/IronHelper.h"
#include "ads/networks/MaxHelper.h"
#include "analytics/DebugMode.h"
#include "data/profile/DataManager.h"
#include "platform/core/Content.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Template.h"
#include "platform/scene/Time.h"

namespace Base::Ads {

using enum AdMediation;

PerRun<AdsManager::State> AdsManager::m_state;

// Storing LastTimeShowAd back looks idle but fixes a moving value: with no time stored, the getter
// answers "600 seconds before now" at every call, so the elapsed time would stay at 600. From here
// on it grows with the clock.
void AdsManager::Awake() {
    if (KeepFirstInstance(instance, *this))
        SetLastTimeShowAd(LastTimeShowAd());
    else
        ::Log::Warning("[AdsManager] Destroy {}", instance->gameObject().name);
}

void AdsManager::Start() {
    m_state->internetStatus = Service<Device>().Reachability();
    // Builds a handler for each event that ignores the new value, since UpdateBannerArea asks
    // IsNotShowAds itself. The cause is kept as a bare pointer, so pass only string literals.
    const auto refreshBanner = [this](const char* cause) {
        return [this, cause](bool) {
            Log(cause);
            StartRoutine(UpdateBannerArea());
        };
    };
    UserDataBase::OnVIPChanged->Add(this, refreshBanner("UserData_OnVIPChanged"));
    UserDataBase::OnRemovedAdsChanged->Add(this, refreshBanner("OnRemovedAdsChanged"));
    DebugMode::OnChanged->Add(this, SetIsDebug);
    // The event reports only later changes, so the current mode has to be fetched once.
    SetIsDebug(DebugMode::IsOn());
}

// Acts on the return to the game, not on leaving it, and only after DOInit has finished.
void AdsManager::OnApplicationPause(bool paused) {
    if (!paused && IsInit())
        StartRoutine(IEShowAdOpen());
}

void AdsManager::CheckInstance() {
    if (!instance && Service<TemplateLibrary>().Has(kTemplateName))
        Template::Named(kTemplateName).Instantiate();
    // Tested again because the template may be absent, or its object may not have registered
    // itself as instance.
    if (!instance)
        throw std::runtime_error(
            fmt::format("[AdsManager] Cannot find the ads manager object, nor its template \"{}\"",
                        kTemplateName));
}

void AdsManager::Init(bool initBanner) {
    CheckInstance();
    instance->StartRoutine(DOInit(initBanner));
}

Routine AdsManager::DOInit(bool initBanner) {
    CheckInstance();
    if (IsInit())
        co_return;

    // AdMob loads its full-screen formats here only when it is first in the list. With MAX, ADMOB
    // it is started, but its interstitial and video are left alone.
    const std::function<void(bool)> onAdmobStarted = [](bool started) {
        Log("[AdsManager] Init ADMOB " + FlagText(started));
        if (started && DefaultMediation() == AdMediation::ADMOB) {
            ADMOB()->InterInit();
            ADMOB()->RewardInit();
        }
    };
    // A copy, because the loop is suspended while AdMob starts and must not depend on the
    // settings' own list staying unchanged.
    const std::vector<AdMediation> networks = AdsNetwork();
    for (const AdMediation network : networks) {
        // A null adapter, as for NONE, skips that entry and lets the remaining networks start.
        if (!Adapter(network)) {
            LogError("[AdsManager] Init " + NameOf(network) + " NOT SUPPORT");
            continue;
        }
        Log("[AdsManager] Init " + NameOf(network));
        // Only AdMob is awaited. The final branch can assume it, because Adapter has already ruled
        // out everything but the three networks.
        if (network == IRON)
            instance->iron->Init(false);
        else if (network == MAX)
            instance->max->Init(false);
        else
            co_await instance->admob->DOInit(onAdmobStarted);
    }

    co_await AdvertyHelper::DOInit();
    // The banner area is settled before InitBanner asks for a banner to put there.
    co_await UpdateBannerArea();
    if (initBanner)
        InitBanner();
    m_state->isInit = true;
}

AdsSettings& AdsManager::SettingsAds() {
    // A reference to the cached pointer, so the assignment below fills the cache and later calls
    // skip the lookup.
    AdsSettings*& settings = m_state->settingsAds;
    if (!settings)
        settings = AdsSettings::Instance();
    // A missing file is a broken install, which stops the game as any other missing asset does.
    if (!settings)
        throw ContentError(AdsSettings::AssetFile().string() +
                           ": is missing ([AdsManager]AdsSettings NULL --> Please creat from Base "
                           "SDK/Ads Settings)");
    return *settings;
}

const std::vector<AdMediation>& AdsManager::AdsNetwork() {
    return SettingsAds().adsNetWork;
}

// The order of the list matters: its first entry is the default network, so MAX, ADMOB gives MAX,
// and an empty list gives NONE.
AdMediation AdsManager::DefaultMediation() {
    return AdsNetwork().empty() ? NONE : AdsNetwork().front();
}

AdmobHelper* AdsManager::ADMOB() {
    return instance ? instance->admob.Get() : nullptr;
}

// Dereferences instance without a test, so callers run CheckInstance first. ADMOB() can be called
// without a manager and then returns null.
AdsAdapter* AdsManager::Adapter(AdMediation network) {
    switch (network) {
    case IRON: return instance->iron.Get();
    case MAX: return instance->max.Get();
    case AdMediation::ADMOB: return instance->admob.Get();
    default: return nullptr;
    }
}

::GameConfig& AdsManager::GameConfig() {
    if (::GameConfig* loaded = DataManager::GameConfig())
        return *loaded;
    auto& standIn = m_state->gameConfig;
    if (!standIn) {
        standIn = std::make_shared<::GameConfig>();
        standIn->SetTimePlayToShowAd(15);
        standIn->SetTimePlayToShowAdReduce(0);
        standIn->SetTimeToWaitOpenAd(5);
        standIn->SetTimePlayToShowOpenAd(15);
    }
    return *standIn;
}

::UserData& AdsManager::UserData() {
    if (::UserData* loaded = DataManager::UserData())
        return *loaded;
    if (!m_state->userData)
        m_state->userData = std::make_shared<::UserData>();
    return *m_state->userData;
}

void AdsManager::SetIsDebug(bool debug) {
    if (instance)
        instance->isDebug = debug;
}

void AdsManager::Log(const std::string& text) {
    // The leading :: is needed, since inside the class plain Log means this method and not the
    // logging namespace.
    if (IsDebug())
        ::Log::Write(::Log::Level::Info, text);
}

void AdsManager::LogWarning(const std::string& text) {
    if (IsDebug())
        ::Log::Write(::Log::Level::Warning, text);
}

void AdsManager::LogError(const std::string& text) {
    ::Log::Write(::Log::Level::Error, text);
}

void AdsManager::LogException(const std::exception& exception) {
    LogError(exception.what());
}

// Returns the address of the live flag, so SwitchValue and TriggerEvent share one table for
// reading and writing. IsRemoveAds is left out because it changes through a setter on UserData;
// both callers handle it themselves.
bool* AdsManager::SwitchField(const std::string& eventName) {
    if (eventName == TestForceBackupName)
        return &*TestForceBackup;
    if (eventName == AdUseTestIdName)
        return &SettingsAds().useAdmobTestAdUnitId;
    if (eventName == AdUseBackupName)
        return &GameConfig().adUseBackup;
    if (eventName == AdUseBackupBannerInterName)
        return &GameConfig().adUseBackupBannerInter;
    if (eventName == AdUseBackupRewardInterName)
        return &GameConfig().adUseBackupRewardInter;
    return nullptr;
}

std::optional<bool> AdsManager::SwitchValue(const std::string& eventName) {
    if (eventName == IsRemoveAdsName)
        return UserData().isRemovedAds();
    const bool* field = SwitchField(eventName);
    return field ? std::optional(*field) : std::nullopt;
}

// Switches take isOn as their new value, while the tests run whatever it is. A name that matches
// nothing is ignored.
void AdsManager::TriggerEvent(const std::string& eventName, bool isOn) {
    if (!instance)
        return;
    if (bool* field = SwitchField(eventName))
        *field = isOn;
    else if (eventName == IsRemoveAdsName)
        UserData().SetIsRemovedAds(isOn);
    else if (eventName == TestInterstitialName)
        instance->TestInterstitial();
    else if (eventName == TestVideoRewardName)
        instance->TestVideoReward();
    else if (eventName == TestMrecDefaultName)
        ShowMrec(BannerPos::TopCenter, {0, -32});
}

// Opens the gates by changing real state: the last ad moves 180 seconds back and the required
// level drops to 0. The ad is not forced, so a VIP still gets none and an ad on screen still
// blocks it.
void AdsManager::TestInterstitial() {
    SetLastTimeShowAd(Calendar::Now().AddSeconds(-180));
    GameConfig().SetAdShowFromLevel(0);
    ShowInterstitial(
        [](AdEvent event, AdType) { LogWarning("Test Interstitial: " + NameOf(event)); },
        "default");
}

void AdsManager::TestVideoReward() {
    SetLastTimeShowAd(Calendar::Now().AddSeconds(-60));
    ShowVideoReward([](AdEvent event, AdType) { LogWarning("Test VideoReward: " + NameOf(event)); },
                    "default");
}

} // namespace Base::Ads
