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

    bool useCollapsible = false;
    Ref<AdmobMrec> mRec;
    Ref<AdmobAppOpen> appOpen;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    /// Starts the network, once. `onInitDone` hears whether it runs, possibly twice.
    Routine DOInit(std::function<void(bool)> onInitDone);

    bool IsReady(AdType format) const override;
    void StartFormat(AdType format) override;

    AdEvent RewardInterStatus() const { return m_rewardInter.status; }
    bool IsInitRewardInter() const { return m_rewardInter.isInit; }
    bool RewardInterIsReady() const { return IsReady(AdType::RewardInter); }
    void RewardInterInit() { StartFormat(AdType::RewardInter); }
    void RewardInterLoad() { Load(m_rewardInter); }
    void ShowRewardedInterstitial(AdResult result, const std::string& placement,
                                  const std::string& item) {
        StartShow(AdType::RewardInter, std::move(result), placement, item);
    }
    void RewardInterOnLoadFailed(const MaybeError& error) { OnLoadFailed(m_rewardInter, error); }
    void RewardInterOnShowFailed(const MaybeError& error) { OnShowFailed(m_rewardInter, error); }
    void RewardInterOnClose() { OnClosed(SupplyOf(AdType::RewardInter)); }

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
    /// The network's side of a full-screen slot.
    struct Supply {
        AdSlot& slot;
        FullScreenFormat format;
        const char* name; ///< In the log.
        std::shared_ptr<FullScreenAd> ad;
        std::vector<std::string> unitIds;
        int unitIdIndex = 0;
        bool isShowing = false; ///< From the announcement until the ad closes or fails.
    };

    static size_t SupplyIndex(AdType format);
    Supply& SupplyOf(AdType format) { return m_supplies[SupplyIndex(format)]; }

    void StartNetwork(const std::function<void(bool)>& onInitDone);
    void Load(AdSlot& slot) override;
    void Request(Supply& supply);
    Routine Show(AdType format, AdResult result, std::string placement, std::string item) override;
    void Present(Supply& supply);
    void OnClosed(Supply& supply);
    void OnReady(AdSlot& slot) override;
    void OnLoadFailed(AdSlot& slot, const MaybeError& error) override;
    void OnShowFailed(AdSlot& slot, const MaybeError& error) override;

    void UpdateBannerPos();
    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed(const ServiceError& error);
    void OnBannerAdPaid(const AdValue& value);
    void SwitchBannerUnit(float afterSeconds);
    void ScheduleBannerLoad(float seconds);

    bool isInit = false;
    bool isInitializing = false;

    AdSlot m_rewardInter{.type = AdType::RewardInter,
                         .placementName = "DefaultRewardedVideo",
                         .itemName = "Default",
                         .reloadStep = 15};
    std::array<Supply, 3> m_supplies{{
        {m_reward, FullScreenFormat::Rewarded, "RewardedAd"},
        {m_inter, FullScreenFormat::Interstitial, "InterstitialAd"},
        {m_rewardInter, FullScreenFormat::RewardedInterstitial, "RewardedInterstitialAd"},
    }};

    std::shared_ptr<BannerView> bannerView;
    std::vector<std::string> adBannerAdUnitIdList;
    int adBannerAdUnitIdIndex = 0;
    int adUseBannerSwitchCount = 0; ///< Paid impressions since the last change of unit.
    RoutineHandle m_bannerReload;
};

} // namespace Base::Ads
