#pragma once

#include "ads/AdTypes.h"
#include "platform/scene/Component.h"
#include "platform/services/ServiceTask.h"

namespace Base::Ads {

/// What every network offers beside its full-screen ads.
class IAdsBase {
public:
    virtual ~IAdsBase() = default;

    virtual void RewardOnReady() = 0;
    virtual void InterOnReady() = 0;
    virtual void BannerInit() = 0;
    virtual void BannerLoad() = 0;
    virtual void BannerShow() = 0;
    virtual void BannerHide() = 0;
    virtual void BannerDestroy() = 0;
};

/// The fields of one format of one network, for the steps that all formats share.
struct AdSlot {
    AdType type;
    AdEvent& status;
    AdResult& onShowSuccess; ///< Of the ad being shown; dropped after its final answer.
    std::string& placementName;
    std::string& itemName;
    std::string& adUnitId;
    bool& isInit;
    int& reloadMax;
    int& reloadCount;
    float reloadStep = 5; ///< Each retry waits this many seconds longer than the last.
};

/// The part that the network adapters share: a status per format, reported whenever it changes,
/// and the reactions to what becomes of an ad. They are written once, over a slot; the members
/// named after a format apply them to that format's slot.
class AdsAdapter : public Component, public IAdsBase {
public:
    std::string TAG() const { return NameOf(mediation) + " "; }

    virtual bool IsReady(AdType format) const = 0;
    /// Takes the format's ids and starts loading it.
    virtual void StartFormat(AdType format) = 0;
    /// As given, it answers that the show failed: the fate of a network without an SDK.
    virtual Routine Show(AdType format, AdResult result, std::string placement, std::string item);

    AdEvent StatusBanner() const { return bannerStatus; }

    AdEvent StatusReward() const { return rewardStatus; }
    bool IsInitReward() const { return m_isInitReward; }
    bool RewardIsReady() const { return IsReady(AdType::Reward); }
    void RewardInit() { StartFormat(AdType::Reward); }
    void RewardLoad() { Load(m_reward); }
    void ShowVideoRewarded(AdResult result, const std::string& placement,
                           const std::string& item = "") {
        StartRoutine(RewardShow(std::move(result), placement, item));
    }
    Routine RewardShow(AdResult result, const std::string& placement, const std::string& item) {
        return Show(AdType::Reward, std::move(result), placement, item);
    }
    void RewardOnReady() override { OnReady(m_reward); }
    void RewardOnLoadFailed(const MaybeError& error) { OnLoadFailed(m_reward, error); }
    void RewardOnShowFailed(const MaybeError& error) { OnShowFailed(m_reward, error); }
    void RewardOnShowSuscess() { OnShowSuccess(m_reward); }
    void RewardOnClose(const std::function<void()>& actionOnClose) {
        OnClose(m_reward, actionOnClose);
    }

    AdEvent StatusInter() const { return interStatus; }
    bool IsInitInter() const { return m_isInitInter; }
    bool InterIsReady() const { return IsReady(AdType::Inter); }
    void InterInit() { StartFormat(AdType::Inter); }
    void InterLoad() { Load(m_inter); }
    void ShowInterstitial(AdResult result, const std::string& placement, const std::string& item) {
        StartRoutine(InterShow(std::move(result), placement, item));
    }
    Routine InterShow(AdResult result, const std::string& placement, const std::string& item) {
        return Show(AdType::Inter, std::move(result), placement, item);
    }
    void InterOnReady() override { OnReady(m_inter); }
    void InterOnLoadFailed(const MaybeError& error) { OnLoadFailed(m_inter, error); }
    void InterOnShowFailed(const MaybeError& error) { OnShowFailed(m_inter, error); }
    void InterOnShowSuscess() { OnShowSuccess(m_inter); }
    void InterOnClose(const std::function<void()>& actionOnClose) {
        OnClose(m_inter, actionOnClose);
    }

protected:
    explicit AdsAdapter(AdMediation network) : mediation(network) {}

    void SetStatus(AdSlot& slot, AdEvent status);
    void SetStatusBanner(AdEvent status);

    virtual void Load(AdSlot& slot) = 0;
    /// Announces the ad, gives the screen half a second to react, and pauses the game.
    Routine BeginShow(AdSlot& slot, AdResult result);
    Routine RewardShow(AdResult result) { return BeginShow(m_reward, std::move(result)); }
    Routine InterShow(AdResult result) { return BeginShow(m_inter, std::move(result)); }

    virtual void OnReady(AdSlot& slot);
    virtual void OnLoadFailed(AdSlot& slot, const MaybeError& error);
    virtual void OnShowFailed(AdSlot& slot, const MaybeError& error);
    virtual void OnShowSuccess(AdSlot& slot);
    void OnClose(AdSlot& slot, const std::function<void()>& actionOnClose);

    /// Reports the loaded banner, and logs whether the game wants it.
    void NoteBannerLoaded();
    /// The end of a log line about the banner.
    static std::string BannerPositionNote();

    const AdMediation mediation;

    AdEvent rewardStatus = AdEvent::None;
    AdResult onRewardShowSuccess;
    std::string rewardPlacementName = "default";
    std::string rewardItemName = "default";
    std::string adRewardUnitId;
    bool m_isInitReward = false;
    int rewardReloadMax = 3;
    int rewardReloadCount = 0;
    AdSlot m_reward{AdType::Reward,      rewardStatus,    onRewardShowSuccess,
                    rewardPlacementName, rewardItemName,  adRewardUnitId,
                    m_isInitReward,      rewardReloadMax, rewardReloadCount};

    AdEvent interStatus = AdEvent::None;
    AdResult onInterShowSuccess;
    std::string interPlacemenetName = "default";
    std::string interItemName = "default";
    std::string adInterAdUnitId;
    bool m_isInitInter = false;
    int interReloadMax = 3;
    int interReloadCount = 0;
    AdSlot m_inter{AdType::Inter,       interStatus,    onInterShowSuccess,
                   interPlacemenetName, interItemName,  adInterAdUnitId,
                   m_isInitInter,       interReloadMax, interReloadCount};

    AdEvent bannerStatus = AdEvent::None;
    std::string bannerPlacemenetName = "default";
    std::string bannerItemName = "default";
    std::string bannerAdUnitId;
    int bannerReloadMax = 3;
    int bannerReloadCount = 0; ///< Never reset: the retries are for the whole run.
};

/// The base of the adapter `T`.
template <class T>
class AdsBase : public AdsAdapter {
protected:
    AdsBase() : AdsAdapter(T::kNetwork) {}
};

} // namespace Base::Ads
