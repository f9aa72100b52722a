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

/// Where one format of one network stands.
struct AdSlot {
    AdType type;
    AdEvent status = AdEvent::None;
    AdResult onShowSuccess; ///< Of the ad being shown; dropped after its final answer.
    std::string placementName = "default";
    std::string itemName = "default";
    std::string adUnitId;
    bool isInit = false;
    int reloadMax = 3;
    int reloadCount = 0;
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
    void StartShow(AdType format, AdResult result, const std::string& placement,
                   const std::string& item);

    AdEvent StatusBanner() const { return m_banner.status; }

    AdEvent StatusReward() const { return m_reward.status; }
    bool IsInitReward() const { return m_reward.isInit; }
    bool RewardIsReady() const { return IsReady(AdType::Reward); }
    void RewardInit() { StartFormat(AdType::Reward); }
    void RewardLoad() { Load(m_reward); }
    void ShowVideoRewarded(AdResult result, const std::string& placement,
                           const std::string& item = "") {
        StartShow(AdType::Reward, std::move(result), placement, item);
    }
    void RewardOnReady() override { OnReady(m_reward); }
    void RewardOnLoadFailed(const MaybeError& error) { OnLoadFailed(m_reward, error); }
    void RewardOnShowFailed(const MaybeError& error) { OnShowFailed(m_reward, error); }
    void RewardOnShowSuscess() { OnShowSuccess(m_reward); }
    void RewardOnClose(const std::function<void()>& actionOnClose) {
        OnClose(m_reward, actionOnClose);
    }

    AdEvent StatusInter() const { return m_inter.status; }
    bool IsInitInter() const { return m_inter.isInit; }
    bool InterIsReady() const { return IsReady(AdType::Inter); }
    void InterInit() { StartFormat(AdType::Inter); }
    void InterLoad() { Load(m_inter); }
    void ShowInterstitial(AdResult result, const std::string& placement, const std::string& item) {
        StartShow(AdType::Inter, std::move(result), placement, item);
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

    virtual void Load(AdSlot& slot) = 0;
    /// As given, it answers that the show failed: the fate of a network without an SDK.
    virtual Routine Show(AdType format, AdResult result, std::string placement, std::string item);
    /// Announces the ad, gives the screen half a second to react, and pauses the game.
    Routine BeginShow(AdSlot& slot, AdResult result);

    virtual void OnReady(AdSlot& slot);
    virtual void OnLoadFailed(AdSlot& slot, const MaybeError& error);
    virtual void OnShowFailed(AdSlot& slot, const MaybeError& error);
    void OnShowSuccess(AdSlot& slot);
    void OnClose(AdSlot& slot, const std::function<void()>& actionOnClose);

    /// The banner's part of the facade's wishes, for a log line.
    static std::string BannerPositionNote();
    static std::string BannerLoadedNote();

    const AdMediation mediation;
    AdSlot m_reward{AdType::Reward};
    AdSlot m_inter{AdType::Inter};
    AdSlot m_banner{AdType::Banner};
};

/// The base of the adapter `T`.
template <class T>
class AdsBase : public AdsAdapter {
protected:
    AdsBase() : AdsAdapter(T::kNetwork) {}
};

} // namespace Base::Ads
