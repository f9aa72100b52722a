#pragma once

#include "ads/networks/AdsBase.h"

namespace Base::Ads {

/// The AppLovin MAX adapter. It carries no SDK, so it never has an ad and the fallbacks take over.
class MaxHelper : public AdsBase<MaxHelper> {
public:
    static constexpr AdMediation kNetwork = AdMediation::MAX;

    void Init(bool isDebug);

    bool IsReady(AdType) const override { return false; }
    void StartFormat(AdType format) override { HasId(format); }

    void BannerInit() override;
    void BannerLoad() override;
    void BannerShow() override {}
    void BannerHide() override {}
    void BannerDestroy() override { HasId(AdType::Banner); }
    void OnBannerAdLoaded() { NoteBannerLoaded(); }
    void OnBannerAdLoadFailed() {}

    AdEvent StatusRectangle() const { return rectangleStatus; }
    void MrecShow();
    void MrecHide() {}

private:
    /// Logs an error when the format has no unit id.
    bool HasId(AdType format) const;
    void Load(AdSlot& slot) override;
    void OnReady(AdSlot& slot) override;
    void SetStatusRectangle(AdEvent status);
    void MRecInit();
    void MRecLoad();

    std::string interId;
    std::string rewardId;
    std::string bannerId;
    std::string appOpenUnitId;
    std::string mrecUnitId;

    AdEvent rectangleStatus = AdEvent::None;
    std::string rectanglePlacementName = "default";
    bool MRecIsInit = false;
    bool rectangleIsReady = false; ///< For an SDK to set.
};

} // namespace Base::Ads
