#pragma once

#include "ads/AdTypes.h"
#include "ads/ImpressionReport.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/DateTime.h"
#include "platform/scene/Event.h"
#include "platform/scene/PerRun.h"
#include "platform/services/Device.h"

class GameConfig;
class RectTransform;
class UserData;

namespace Base::Ads {

class AdmobHelper;
class AdsAdapter;
class AdsBannerArea;
class AdsSettings;
class AdsToast;
class IronHelper;
class MaxHelper;

/// The game's one way to the ad networks. It decides whether an ad may be shown, picks the network,
/// and turns what the ads report into counters, toasts and analytics.
class AdsManager : public Component {
public:
    /// Type, event, placement and item.
    using StateEvent = Event<AdType, AdEvent, const std::string&, const std::string&>;
    using AdsDelegate = StateEvent::Handler;

    static constexpr auto kTemplateName = "AdsManager";

    // The switches and tests of the debug panel.
    static constexpr auto TestForceBackupName = "TestForceBackup";
    static constexpr auto AdUseTestIdName = "AdUseTest";
    static constexpr auto AdUseBackupName = "AdUseBackup";
    static constexpr auto AdUseBackupBannerInterName = "AdUseBackupBannerInter";
    static constexpr auto AdUseBackupRewardInterName = "AdUseBackupRewardInter";
    static constexpr auto IsRemoveAdsName = "IsRemoveAds";
    static constexpr auto TestInterstitialName = "TestInterstitial";
    static constexpr auto TestVideoRewardName = "TestVideoReward";
    static constexpr auto TestMrecDefaultName = "TestMrecDefault";
    static constexpr auto RequestReadPhoneStateName = "RequestReadPhoneState";

    Ref<AdsToast> adsToast;
    Ref<IronHelper> iron;
    Ref<MaxHelper> max;
    Ref<AdmobHelper> admob;
    Ref<RectTransform> parentTransform; ///< The UI root; looked for when unset.

    static inline Ref<AdsManager> instance;
    static inline PerRun<StateEvent> OnStateChanged;
    static inline PerRun<std::vector<Ref<AdsBannerArea>>> AdsBannerAreaList;
    /// What the game wants on screen, whether or not an ad is loaded.
    static inline PerRun<bool> IsShowBannerRequest;
    static inline PerRun<bool> IsShowMrecRequest;
    /// Skips the ready ad of ironSource or MAX, to try out the fallbacks.
    static inline PerRun<bool> TestForceBackup;

    // Full-screen ads. Placement and item only label the analytics. The result may come more than
    // once, seconds later, or not at all: capture a `Ref`, and reward only `ShowSuccess`.

    static void ShowInterstitial(AdResult result, const std::string& placementName,
                                 const std::string& itemName = "default", bool forceToShow = false);
    static void ShowVideoReward(AdResult result, const std::string& placementName,
                                const std::string& itemName = "default");

    /// The player is a VIP or has removed the ads.
    static bool IsNotShowAds();
    static bool IsTimeToShowAds();
    static bool IsTimeToShowAdOpen();
    static bool InterIsReady();
    static bool RewardIsReady();
    static int SoftCurrencyByReward();
    /// When the last full-screen ad ended.
    static DateTime LastTimeShowAd();
    static void SetLastTimeShowAd(DateTime time) { m_state->lastTimeShowAd = time; }

    // Banner and medium rectangle. Without the manager's object each only creates it.

    static void InitBanner();
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    /// The offset is in points, to the right and up.
    static void ShowMrec(BannerPos position, glm::ivec2 offset);
    static void HideMrec();
    static Routine UpdateBannerArea();
    static Routine IEShowAdOpen();

    // Start-up and settings

    /// Creates the manager from its template when it is missing. Throws when there is none.
    static void CheckInstance();
    static void Init(bool initBanner);
    static Routine DOInit(bool initBanner = false);
    static bool IsInit() { return m_state->isInit; }

    /// Throws when the settings asset is missing.
    static AdsSettings& SettingsAds();
    static const std::vector<AdMediation>& AdsNetwork();
    static AdMediation DefaultMediation();
    static AdmobHelper* ADMOB();
    /// The loaded records, or stand-ins until they are loaded.
    static ::GameConfig& GameConfig();
    static ::UserData& UserData();

    // Reports. Each takes effect when the dispatcher runs it.

    static void SetStatus(AdType adType, AdEvent adEvent,
                          const std::string& placementName = "default",
                          const std::string& itemName = "default",
                          AdMediation mediation = AdMediation::NONE,
                          const std::string& adUnitId = "");
    static void LogEvent(AdType adType, AdEvent adEvent, std::optional<ServiceValues> parameters);
    static void LogEvent(AdType adType, const std::string& eventName,
                         std::optional<ServiceValues> parameters);
    static void LogEventTotalAds(AdType adType, const std::string& placementName,
                                 const std::string& itemName, AdMediation mediation,
                                 const std::string& adUnitId);
    static void LogImpressionData(AdMediation mediation, const std::string& placement,
                                  const AdValue* data, const std::string& adUnitId);
    /// Stops game time and sound for a full-screen ad, or puts them back as the ad found them: a
    /// game that was paused stays paused.
    static void PauseApp(bool pause);
    static bool IsPausedByAd() { return m_state->timeScaleBeforeAd.has_value(); }

    static ServiceValues ParamsBase(AdType adType, const std::string& placementName,
                                    const std::string& itemName, AdMediation mediation,
                                    const std::string& adUnitId);
    static std::string InternetStatus();

    // The latest report of a full-screen ad, and those completed in this run.

    static AdEvent LastAdEvent() { return m_state->lastAdEvent; }
    static AdType LastAdType() { return m_state->lastAdType; }
    static AdMediation LastMediation() { return m_state->lastMediation; }
    static int TotalInterSuccess() { return m_state->totalInterSuccess; }
    static int TotalRewardSuccess() { return m_state->totalRewardSuccess; }
    static int TotalSuccess() { return m_state->totalSuccess; }

    // Debugging. `Log` and `LogWarning` write only in debug mode.

    static bool IsDebug() { return instance && instance->isDebug; }
    static void SetIsDebug(bool debug);
    static void Log(const std::string& text);
    static void LogWarning(const std::string& text);
    static void LogError(const std::string& text);
    static void LogException(const std::exception& exception);
    static void TriggerEvent(const std::string& eventName, bool isOn);
    /// Where a switch of the debug panel stands; nothing for any other name.
    static std::optional<bool> SwitchValue(const std::string& eventName);
    void TestInterstitial();
    void TestVideoReward();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    friend class FallbackChain;

    struct State {
        bool isInit = false;
        bool interToReward = false; ///< A video may stand in for a missing interstitial.
        bool rewardToInter = false; ///< Never set: an interstitial earns no reward.
        bool isTimeToShowAds = true;
        bool isTimeToShowAdOpen = true;
        std::optional<DateTime> lastTimeShowAd;
        std::optional<float> timeScaleBeforeAd;
        int totalInterSuccess = 0;
        int totalRewardSuccess = 0;
        int totalSuccess = 0;
        AdEvent lastAdEvent = AdEvent::None;
        AdType lastAdType = AdType::Inter;
        AdMediation lastMediation = AdMediation::NONE;
        NetworkReachability internetStatus = NetworkReachability::NotReachable;
        BannerPos lastMrecPos = BannerPos::None;
        glm::ivec2 lastOffsetPosition{0};
        ImpressionReport impressions;
        AdsSettings* settingsAds = nullptr;
        std::shared_ptr<::GameConfig> gameConfig;
        std::shared_ptr<::UserData> userData;
    };

    struct Report;

    /// Null for anything but one of the three networks.
    static AdsAdapter* Adapter(AdMediation network);
    static bool HasInstanceOrCreatesIt();
    static bool* SwitchField(const std::string& eventName);
    static bool PassesPacing(const char* label, float needSeconds);
    static bool PassesInterstitialGates(bool forceToShow);
    static bool IsRewardDueInstead();
    /// Queues the start of AdMob and then of one of its formats.
    static void StartBackup(AdType format);
    static void ApplyReport(const Report& report);
    static void ApplyFullScreenReport(const Report& report);
    static void CountSuccess(const Report& report);
    static void StartBackupAfterFailedLoad(const Report& report);
    static RectTransform* FindUiRoot();

    bool isDebug = false;
    static PerRun<State> m_state;
};

} // namespace Base::Ads
