#pragma once

#include "ads/units/AdUnit.h"
#include "platform/services/AdFormats.h"

namespace Base::Ads {

/// The ad that greets a player who returns to the game. Each return loads a fresh one.
class AdmobAppOpen : public AdUnit {
public:
    static constexpr auto TAG = "ADMOB APPOPEN ";

    AdMediation mediation = AdMediation::ADMOB;

    AdmobAppOpen() : AdUnit(AdType::AppOpen) { placementName = "app_open"; }

    bool isReady() const { return OpenAd && OpenAd->CanShow(); }

    /// Loads an ad if need be, shows it, and ends when it has closed.
    Routine WaitUntilShow(AdResult result, std::string placement, std::string item,
                          float timeOut = 8.6f);
    Routine DOInitAd();
    Routine DOLoadAd();
    Routine IEShowAd(AdResult result, std::string placement, std::string item = "default");

private:
    std::string ReportedUnitId() override { return appOpenAdUnitId; }
    AdMediation ReportedNetwork() const override { return mediation; }
    void OnLoaded(const std::shared_ptr<FullScreenAd>& ad, const MaybeError& error);
    void OnClose();
    void OnShowFailed(const ServiceError& error);
    void OnSuccess() { SetStatus(AdEvent::ShowSuccess); }
    void OnAdPaid(const AdValue& value);
    /// Destroys the ad and gives the caller its last answer.
    void Finish(AdEvent outcome);

    std::string appOpenAdUnitId;
    std::shared_ptr<FullScreenAd> OpenAd;
    AdResult onResult;
};

} // namespace Base::Ads
