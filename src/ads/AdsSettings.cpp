/*
 * Reads the ad settings from a JSON file, keeps them for the run and converts between the list of
 * networks and a single combined flag value. Instance loads the file on first use through Read,
 * which checks the required members before it fills in the rest over the defaults. SetFlagsNetWork
 * writes its choice back into the shared settings, where Uses and flagsNetWork find it.
 */
#include "ads/AdsSettings.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Resources.h"
#include "platform/services/Device.h"
#include "platform/storage/RecordJson.h"

namespace Base::Ads {

using enum AdMediation;

namespace {

// Stays empty while there is no file or reading throws, so the next call to Instance tries again.
PerRun<std::optional<AdsSettings>> instance;

// A missing list becomes an empty one, for which the single-id getters return an empty string.
AdUnitId ReadAdmobUnits(const Content& json) {
    const auto ids = [&](const char* key) {
        AdUnitId::Ids list;
        if (json.Has(key))
            for (const Content& id : json[key].Items())
                list.push_back(id.String());
        return list;
    };
    // Filled by position, so this order must match the members of AdUnitId. The lists share one
    // type, and a swapped pair would still compile.
    return {json["appId"].Or(""),  ids("bannerIds"),   ids("interIds"),     ids("rewardIds"),
            ids("mrecIds"),        ids("appOpenIds"),  ids("interOpenIds"), ids("mrecOpenIds"),
            ids("rewardInterIds"), ids("mrecInterIds")};
}

// Also filled by position. The keys must be spelled in the file exactly as here, or the id stays
// empty.
AdUnitIdBase ReadMaxUnits(const Content& json) {
    return {json["bannerUnitId"].Or(""), json["interUnitId"].Or(""), json["rewaredUnitId"].Or(""),
            json["appOpenUnitId"].Or(""), json["mrecUnitId"].Or("")};
}

// Gives "data/AdsSettingsAsset" without the extension, as Resources::Table takes it; AssetFile
// adds ".json" to look for the file itself.
std::string AssetPath() {
    return fmt::format("{}/{}", AdsSettings::resDir, AdsSettings::fileName);
}

/// What a settings file must say for itself, since no default can stand in for it: which networks
/// serve which ads, and the AdMob ids of each platform, which the opening ads use whatever the
/// networks.
void RequireChoices(const Content& content) {
    content.Members(); // Throws unless it is an object: a list would read as all defaults.
    for (const char* key : {"adsNetWork", "useBanner", "useMRec", "ADMOB_Android", "ADMOB_iOS"})
        if (!content.Has(key))
            content[key].Fail("is missing");
}

} // namespace

std::filesystem::path AdsSettings::AssetFile() {
    return Resources::PathOf(AssetPath() + fileExtension);
}

AdsSettings* AdsSettings::Instance() {
    if (!*instance) {
        if (!std::filesystem::exists(AssetFile()))
            return nullptr;
        instance = Read(Resources::Table(AssetPath()));
    }
    // Points into the kept copy, so changes made through it are seen by later callers.
    return &instance->value();
}

AdsSettings AdsSettings::Read(const Content& content) {
    RequireChoices(content);
    AdsSettings settings;
    // Leaves the field at its default when the key is absent. The type of the field picks the
    // conversion, so a new setting needs only a member and one more call below.
    const auto read = [&]<class T>(const char* key, T& field) {
        if (!content.Has(key))
            return;
        if constexpr (NamedEnum<T>)
            field = ReadEnum<T>(content[key]);
        else if constexpr (std::is_same_v<T, std::string>)
            field = content[key].String();
        else
            field = content[key].Or(field);
    };

    if (content.Has("adsNetWork")) {
        // Drops the default networks first; otherwise a file that lists only MAX would give IRON,
        // ADMOB, MAX.
        settings.adsNetWork.clear();
        for (const Content& network : content["adsNetWork"].Items())
            settings.adsNetWork.push_back(ReadEnum<AdMediation>(network));
    }
    read("AppsFlyerDevKey", settings.AppsFlyerDevKey);
    read("AppleAppId", settings.AppleAppId);
    read("urlPrivacyPolicyANDROID", settings.urlPrivacyPolicyANDROID);
    read("urlPrivacyPolicyIOS", settings.urlPrivacyPolicyIOS);
    read("useBanner", settings.useBanner);
    read("bannerPosition", settings.bannerPosition);
    read("fixBannerSmallSize", settings.fixBannerSmallSize);
    read("customSafeBannerArea", settings.customSafeBannerArea);
    read("useMRec", settings.useMRec);
    read("autoReLoadMax", settings.autoReLoadMax);
    read("ratioInterPerReward", settings.ratioInterPerReward);
    read("ironAndroidAppKey", settings.ironAndroidAppKey);
    read("ironIOSAppKey", settings.ironIOSAppKey);
    read("maxSdkKey", settings.maxSdkKey);
    read("useAdmobTestAdUnitId", settings.useAdmobTestAdUnitId);
    settings.MAX_Android = ReadMaxUnits(content["MAX_Android"]);
    settings.MAX_iOS = ReadMaxUnits(content["MAX_iOS"]);
    settings.ADMOB_Android = ReadAdmobUnits(content["ADMOB_Android"]);
    settings.ADMOB_iOS = ReadAdmobUnits(content["ADMOB_iOS"]);
    return settings;
}

// Any device that is not Apple's gets the Android ids. The reference allows changes in place.
AdUnitId& AdsSettings::AdmobUnits() {
    return Service<Device>().IsApple() ? ADMOB_iOS : ADMOB_Android;
}

AdUnitIdBase& AdsSettings::MaxUnits() {
    return Service<Device>().IsApple() ? MAX_iOS : MAX_Android;
}

bool AdsSettings::Uses(AdMediation network) const {
    return std::ranges::find(adsNetWork, network) != adsNetWork.end();
}

// Worked out from the shipped list while no choice is stored, and only if that list has ADMOB.
// IRON wins over MAX: a list of IRON, MAX and ADMOB gives IRON | ADMOB.
AdMediation AdsSettings::flagsNetWork() {
    const AdsSettings* shipped = Instance();
    if (_flagsNetWork == NONE && shipped && shipped->Uses(ADMOB))
        _flagsNetWork = ADMOB | (shipped->Uses(IRON) ? IRON : shipped->Uses(MAX) ? MAX : NONE);
    return _flagsNetWork;
}

void AdsSettings::SetFlagsNetWork(AdMediation value) {
    if (value == _flagsNetWork)
        return;

    std::vector<AdMediation> networks;
    std::string names;
    // This order becomes the start order in adsNetWork, so ADMOB comes last whatever it is
    // combined with.
    for (const AdMediation network : {IRON, MAX, ADMOB}) {
        // Combining a value with a flag it already holds changes nothing, which is how membership
        // is tested here and below.
        if ((value | network) != value)
            continue;
        networks.push_back(network);
        names += (names.empty() ? "" : " + ") + NameOf(network);
    }

    const bool withIron = (value | IRON) == value;
    // IRON and MAX exclude each other. A refused value does not keep the earlier choice: it stores
    // NONE and empties the shared list, so flagsNetWork cannot work out a new choice from it.
    if ((withIron && (value | MAX) == value) || value > (MAX | ADMOB)) {
        Log::Error("NOT SUPPORT");
        networks.clear();
        value = NONE;
    } else if (value != NONE) {
        // Only ever switches the flag on; a later choice without IRON leaves it set.
        showIRON |= withIron;
        Log::Info("Use Mediation: {}", names);
    }
    _flagsNetWork = value;
    if (AdsSettings* shipped = Instance())
        shipped->adsNetWork = networks;
}

} // namespace Base::Ads
