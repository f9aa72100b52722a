#pragma once

#include "ads/networks/AdsBase.h"

namespace Base::Ads {

/// The ironSource adapter. It carries no SDK, so it never has an ad and the fallbacks take over.
class IronHelper : public AdsBase<IronHelper> {
public:
    static constexpr AdMediation kNetwork = AdMediation::IRON;

    void Init(bool isDebug);

    bool IsReady(AdType) const override { return false; }
    void StartFormat(AdType) override {}

    void BannerInit() override;
    void BannerLoad() override;
    void BannerShow() override { LogBanner("BannerShow"); }
    void BannerHide() override { LogBanner("BannerHide"); }
    void BannerDestroy() override { LogBanner("BannerDestroy"); }
    void BannerPosition(BannerPos position);

    void OnBannerAdLoaded() { NoteBannerLoaded(); }
    void OnBannerAdLoadFailed();
    void OnBannerAdShown() { SetStatusBanner(AdEvent::ShowSuccess); }

private:
    void Load(AdSlot&) override {}
    void OnReady(AdSlot&) override {}
    void OnShowFailed(AdSlot& slot, const MaybeError& error) override;
    void LogBanner(const std::string& operation, const std::string& note = "") const;

    std::string appKey = "UnSupport"; ///< A secret: never logged.
    bool tryLoadBanner = false;       ///< The one retry has been made.
};

} // namespace Base::Ads
