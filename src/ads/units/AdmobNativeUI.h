#pragma once

#include "ads/units/AdUnit.h"
#include "ads/units/NativeAdView.h"
#include "platform/scene/DateTime.h"

/// A native ad among the game's own widgets, which it keeps fresh: it reloads on a timer, retries
/// failed loads, and moves on to the next unit id after some impressions or a click. For a player
/// who sees no ads, `LoadAd` destroys the whole object.
class AdmobNativeUI : public AdUnit, public NativeAdView {
public:
    using Result = std::function<void(AdType, AdEvent)>;

    static constexpr auto TAG = "ADMOB NATIVE ";

    std::vector<std::string> _adUnitIdAndroidList;
    std::vector<std::string> _adUnitIdIPhoneList;
    int showSuccessToSwitch = 3;
    int reloadMax = 3;
    bool autoLoadOnStart = false;
    bool isAutoReload = false;
    float timeAutoReload = 15;     ///< Seconds, unless the game's settings give a time.
    float timeAutoReloadDelay = 0; ///< Seconds before the load on start.
    bool isShowOnLoaded = true;
    bool onClickReload = true;
    bool isTest = false;
    std::function<void()> onClick;

    AdmobNativeUI() : AdUnit(AdType::Native) {}

    void LoadAd();
    Routine DOLoadAd(Result result, std::string id, std::string placement, std::string item,
                     float timeOut, bool showOnLoaded = false, bool autoReload = false);
    Routine ShowAd();
    void DestroyAd();
    void CancelReloadAd();
    void DelayReloadAd(float seconds);

    std::string adUnitId();
    const std::vector<std::string>& adUnitIdList() const;
    /// Stored for each placement and game state.
    float totalClick() const;
    float totalShowSuccess() const;
    float clickRate() const { return totalClick() / totalShowSuccess(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override { DestroyAd(); }

private:
    std::string ReportedUnitId() override { return adUnitId(); }
    std::string CounterKey(const char* counter) const;
    void Count(const char* counter, float value) const;

    Routine LoadAfterDelay();
    bool RefusesToLoad();
    void Request();
    void StartShow();
    void ReloadIn(float seconds);
    /// False, and the ad is dropped, when the view has been switched off meanwhile.
    bool IsStillWanted();
    void OnLoaded(const std::shared_ptr<NativeAd>& ad);
    void OnFailed(const ServiceError& error);
    void OnClicked();
    void OnPaid(const AdValue& value);

    std::string Line(const std::string& message);
    void Log(const std::string& message) override;
    void LogWarning(const std::string& message) override;
    void LogError(const std::string& message);

    std::string _adUnitId;
    int adUnitIdIndex = 0;
    int countShowSuccessToSwitch = 0;
    int reloadCount = 0;
    DateTime lastTimeLoaded;
    float timeToReload = 30; ///< Whole seconds.
    std::shared_ptr<NativeAd> nativeAd;
    std::shared_ptr<NativeAdLoader> adLoader;
    Result onResult;
    RoutineHandle m_show;
    std::vector<RoutineHandle> m_reloads;
};
