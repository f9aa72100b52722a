#pragma once

#include "ads/AdTypes.h"

#include <filesystem>
#include <string>
#include <vector>

class Content;

namespace Base::Ads {

/// The AdMob unit ids of one platform. A format moves along its list after a failed load.
struct AdUnitId {
    using Ids = std::vector<std::string>;

    std::string appId;
    Ids bannerIds;
    Ids interIds;
    Ids rewardIds;
    Ids mrecIds;
    Ids appOpenIds;
    Ids interOpenIds;
    Ids mrecOpenIds;
    Ids rewardInterIds;
    Ids mrecInterIds;

    std::string bannerId() const { return First(bannerIds); }
    std::string interId() const { return First(interIds); }
    std::string rewardId() const { return First(rewardIds); }
    std::string mrecId() const { return First(mrecIds); }
    std::string appOpenId() const { return First(appOpenIds); }
    std::string interOpenId() const { return First(interOpenIds); }
    std::string mrecOpenId() const { return First(mrecOpenIds); }
    std::string rewardInterId() const { return First(rewardInterIds); }
    std::string mrecInterId() const { return First(mrecInterIds); }

    static std::string First(const Ids& ids) { return ids.empty() ? "" : ids.front(); }
};

/// The MAX unit ids of one platform.
struct AdUnitIdBase {
    std::string bannerUnitId;
    std::string interUnitId;
    std::string rewaredUnitId;
    std::string appOpenUnitId;
    std::string mrecUnitId;
};

/// Which ad networks the game uses, where its banner goes, and the ids and keys they need.
class AdsSettings {
public:
    static constexpr auto resDir = "data";
    static constexpr auto fileName = "AdsSettingsAsset";
    static constexpr auto fileExtension = ".json";

    /// In start order; the first is tried first for every ad.
    std::vector<AdMediation> adsNetWork{AdMediation::IRON, AdMediation::ADMOB};
    std::string AppsFlyerDevKey = "PlaceholderDevKey00000";
    std::string AppleAppId;
    std::string urlPrivacyPolicyANDROID;
    std::string urlPrivacyPolicyIOS;

    AdMediation useBanner = AdMediation::IRON;
    BannerPos bannerPosition = BannerPos::BottomCenter;
    bool fixBannerSmallSize = false;
    int customSafeBannerArea = 50; ///< The banner's height, in UI units.
    AdMediation useMRec = AdMediation::ADMOB;
    int autoReLoadMax = 3;
    /// After this many interstitials per rewarded video, a video takes the place of the next one.
    float ratioInterPerReward = 5;

    bool showIRON = false;
    std::string ironAndroidAppKey;
    std::string ironIOSAppKey;

    bool showMAX = false;
    std::string maxSdkKey;
    AdUnitIdBase MAX_Android;
    AdUnitIdBase MAX_iOS;

    bool showADMOB = false;
    bool useAdmobTestAdUnitId = false;
    AdUnitId ADMOB_Android;
    AdUnitId ADMOB_iOS;

    /// The shipped settings, or null when there are none. Changes last for the run.
    static AdsSettings* Instance();
    /// Where the shipped settings are.
    static std::filesystem::path AssetFile();
    /// Members left out keep the defaults above, except the networks and the AdMob ids, which must
    /// be named. Throws ContentError.
    static AdsSettings Read(const Content& content);

    /// The ids of the platform that the game is running on.
    AdUnitId& AdmobUnits();
    AdUnitIdBase& MaxUnits();

    bool Uses(AdMediation network) const;

    /// The network list of `Instance` as a single choice.
    AdMediation flagsNetWork();
    void SetFlagsNetWork(AdMediation value);

private:
    AdMediation _flagsNetWork = AdMediation::NONE;
};

} // namespace Base::Ads
