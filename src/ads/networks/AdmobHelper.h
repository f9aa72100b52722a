#pragma once

#include "ads/networks/AdsBase.h"
#include "platform/scene/PerRun.h"
#include "platform/services/AdFormats.h"

#include <array>

class AdmobMrec;

namespace Base::Ads {

class AdmobAppOpen;

/// The adapter of the one network that really serves ads. It starts the network once consent
/// allows, keeps an ad of each full-screen format loaded, and owns the banner.
class AdmobHelper : public AdsBase<AdmobHelper> {
public:
    static constexpr AdMediation kNetwork = AdMediation::ADMOB;

    static inline PerRun<float> DeviceScalePixel;      ///< Pixels per point.
    static inline PerRun<float> DeviceSafeWidthPixel;  ///< In points, despite the name.
    static inline PerRun<float> DeviceSafeHeightPixel; ///< In points.

    std::string appKey = "UnSupport"; ///< This network needs none.
    bool useCollapsible = false;
    Ref<AdmobAppOpen> appOpen;

    /// The unit keeps a status and ids of its own, and does not read the four fields after it.
    Ref<AdmobMrec> mRec;
    AdEvent mRecAdEvent = AdEvent::None;
    std::string mRecAdUnitId;
    int mRecAdUnitIdIndex = 0;
    std::vector<std::string> mRecAdUnitIdList;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    /// Starts the network, once. `onInitDone` hears whether it runs, possibly twice.
    Routine DOInit(std::function<void(bool)> onInitDone);

    bool IsReady(AdType format) const override;
    void StartFormat(AdType format) override;
    Routine Show(AdType format, AdResult result, std::string placement, std::string item) override;

    AdEvent RewardInterStatus() const { return rewardInterStatus; }
    bool IsInitRewardInter() const { return m_isInitRewardInter; }
    bool RewardInterIsReady() const { return IsReady(AdType::RewardInter); }
    void RewardInterInit() { StartFormat(AdType::RewardInter); }
    void RewardInterLoad() { Load(m_rewardInter); }
    void ShowRewardedInterstitial(AdResult result, const std::string& placement,
                                  const std::string& item) {
        StartRoutine(RewardInterShow(std::move(result), placement, item));
    }
    Routine RewardInterShow(AdResult result, const std::string& placement,
                            const std::string& item) {
        return Show(AdType::RewardInter, std::move(result), placement, item);
    }
    void RewardInterOnLoadFailed(const MaybeError& error) { OnLoadFailed(m_rewardInter, error); }
    void RewardInterOnShowFailed(const MaybeError& error) { OnShowFailed(m_rewardInter, error); }
    void RewardInterOnClose();

    void MrecShow(BannerPos position, glm::ivec2 offset, const std::string& placement,
                  const std::string& item);
    void MrecHide();
    Routine DOShowAppOpen(AdResult result, std::string placement, std::string item, float timeOut);

    void BannerInit() override;
    void BannerLoad() override;
    void BannerShow() override;
    void BannerHide() override;
    void BannerDestroy() override;

    /// Queues a move of `view` within the safe area. The offset is in points, right and up.
    static void SetAdCustomPosition(std::shared_ptr<BannerView> view, BannerPos position,
                                    glm::ivec2 offset);

private:
    static constexpr float kRewardInterRetryStep = 15;

    /// The network's side of a full-screen slot.
    struct Supply {
        AdSlot& slot;
        std::shared_ptr<FullScreenAd>& ad;
        std::vector<std::string>& unitIds;
        int& unitIdIndex;
        bool isShowing = false; ///< From the announcement until the ad closes or fails.
    };

    Supply& SupplyOf(AdType format);

    void StartNetwork(const std::function<void(bool)>& onInitDone);
    void Load(AdSlot& slot) override;
    void Request(Supply& supply);
    void Present(Supply& supply);
    void OnClosed(Supply& supply);
    void OnReady(AdSlot& slot) override;
    void OnLoadFailed(AdSlot& slot, const MaybeError& error) override;
    void OnShowFailed(AdSlot& slot, const MaybeError& error) override;
    void OnShowSuccess(AdSlot& slot) override;

    void UpdateBannerPos();
    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed(const ServiceError& error);
    void OnBannerAdPaid(const AdValue& value);
    void SwitchBannerUnit(float afterSeconds);
    void ScheduleBannerLoad(float seconds);

    bool isInit = false;
    bool isInitializing = false;
    bool m_startIsLate = false; ///< Start-up has gone on without waiting for it.

    std::shared_ptr<FullScreenAd> rewardedAd;
    int adRewardUnitIdIndex = 0;
    std::vector<std::string> adRewardUnitIdList;

    std::shared_ptr<FullScreenAd> interstitialAd;
    int adInterAdUnitIdIndex = 0;
    std::vector<std::string> adInterAdUnitIdList;

    std::shared_ptr<FullScreenAd> rewardInterAd;
    AdEvent rewardInterStatus = AdEvent::None;
    AdResult onRewardInterShowSuccess;
    std::string rewardInterPlacementName = "DefaultRewardedVideo";
    std::string rewardInterItemName = "Default";
    bool m_isInitRewardInter = false;
    int rewardInterReloadMax = 3;
    int rewardInterReloadCount = 0;
    std::string adRewardInterUnitId;
    int adRewardInterUnitIdIndex = 0;
    std::vector<std::string> adRewardInterUnitIdList;
    AdSlot m_rewardInter{AdType::RewardInter,      rewardInterStatus,    onRewardInterShowSuccess,
                         rewardInterPlacementName, rewardInterItemName,  adRewardInterUnitId,
                         m_isInitRewardInter,      rewardInterReloadMax, rewardInterReloadCount,
                         kRewardInterRetryStep};

    std::array<Supply, 3> m_supplies{{
        {m_reward, rewardedAd, adRewardUnitIdList, adRewardUnitIdIndex},
        {m_inter, interstitialAd, adInterAdUnitIdList, adInterAdUnitIdIndex},
        {m_rewardInter, rewardInterAd, adRewardInterUnitIdList, adRewardInterUnitIdIndex},
    }};

    std::shared_ptr<BannerView> bannerView;
    std::vector<std::string> adBannerAdUnitIdList;
    int adBannerAdUnitIdIndex = 0;
    int adUseBannerSwitchCount = 0; ///< Paid impressions since the last change of unit.
    RoutineHandle m_bannerReload;
};

} // namespace Base::Ads
