#pragma once

#include "ads/units/AdUnit.h"

class FullScreenAd;

/// An interstitial with its own load time-out, for the boot splash.
class AdmobInterstitial : public AdUnit {
public:
    static constexpr auto TAG = "ADMOB INTER ";
    static constexpr float kDefaultTimeOut = 8.6f;

    AdMediation adMediation = AdMediation::ADMOB;

    AdmobInterstitial() : AdUnit(AdType::AppOpen) {}

    bool isCanShowAd() const;

    /// Answers once. An ad that comes after the time-out is still kept; one that is already
    /// loaded is shown at once.
    Routine LoadAd(AdResult result, std::string unitId, std::string placement = "",
                   std::string item = "", float timeOut = kDefaultTimeOut,
                   bool destroyOnClose = false);
    /// Ends when the ad has closed or failed. It answers `ShowSuccess` as it opens, then `Close`.
    Routine ShowAd(AdResult result, std::string placement, std::string item,
                   float delayShow = 0.25f, bool autoReload = false);
    void DestroyAd();

    void OnDestroy() override;

private:
    std::string ReportedUnitId() override { return adUnitId; }
    AdMediation ReportedNetwork() const override { return adMediation; }
    void KeepLabels(const std::string& placement, const std::string& item);
    void Request(const std::string& id, float timeOut, std::shared_ptr<AdResult> result);
    void Listen(const AdResult& result, const std::string& placement);

    std::string adUnitId;
    bool onCloseDestroyAd = false;
    std::shared_ptr<FullScreenAd> ad;
};
