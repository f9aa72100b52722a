#pragma once

#include "ads/units/AdUnit.h"
#include "platform/services/AdFormats.h"

/// A medium rectangle (300 x 250 points) with its own unit ids, time-out and place on the screen.
class AdmobMrec : public AdUnit {
public:
    using BannerPos = Base::Ads::BannerPos;
    /// The view is null when there is none.
    using LoadResult = std::function<void(BannerView*, AdEvent)>;

    static constexpr auto TAG = "ADMOB MREC";

    BannerPos adPosition = BannerPos::TopCenter;
    glm::ivec2 adPositionOffset{0}; ///< In points, to the right and up.

    AdmobMrec() : AdUnit(AdType::Mrec) {}

    bool isCanShowAd() const { return _isReady && ad; }

    void InitAd(const std::vector<std::string>& unitIds);
    /// Answers once. The loaded view shows only while `AdsManager::IsShowMrecRequest` holds.
    Routine IELoadAd(LoadResult result, BannerPos position, glm::ivec2 offset,
                     std::string unitId = "", std::string placement = "default",
                     std::string item = "default", float timeOut = 5);
    Routine IELoadAd(LoadResult result = nullptr, std::string unitId = "",
                     std::string placement = "default", std::string item = "default",
                     float timeOut = 5);
    void ShowAd() { ShowAd(adPosition, adPositionOffset); }
    void ShowAd(BannerPos position, glm::ivec2 offset);
    void HideAd();
    void DestroyAd();

    void OnDestroy() override { DestroyAd(); }

private:
    std::string ReportedUnitId() override { return adUnitId; }
    void Request(const std::string& givenId, float timeOut, std::shared_ptr<LoadResult> result);
    void OnLoaded(float timeOut, LoadResult& result);
    void OnLoadFailed(const ServiceError& error, float timeOut, LoadResult& result);

    std::string adUnitId;
    std::vector<std::string> mrecAdUnitIdList;
    int adUnitIdIndex = 0;
    std::shared_ptr<BannerView> ad;
    bool _isReady = false;
};
