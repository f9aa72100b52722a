/*
 * Ties remote keys to settings in the game configuration and in PlayerPreb. One table, built by
 * Bindings, serves both directions: Init sends the current values out as defaults while the
 * services start, and Get fetches new ones, which WriteBack stores and saves. Init has to finish
 * before Get, because the fetch is refused until the defaults are accepted.
 */
#include "analytics/FirebaseRemote.h"

#include "analytics/FirebaseManager.h"
#include "data/PlayerPreb.h"
#include "data/profile/DataManager.h"
#include "platform/core/Log.h"

namespace Base {
namespace {

// Seconds for each wait, not for the whole: Init has three waits and may take about 7.5, Get has
// one.
constexpr float kTimeOut = 2.5f;

/// A remote key, and the setting behind it.
struct Binding {
    std::string key;
    // The setting as it was when the table was built; Init sends it as the default.
    ServiceValue current;
    std::function<void()> writeBack;
};

// The type of the setting picks the reader. Whatever is not a string, bool or int is read as a
// float, so a wider type would lose precision here.
template <class T>
T RemoteValue(const std::string& key, const T& fallback) {
    if constexpr (std::is_same_v<T, std::string>)
        return FirebaseManager::RemoteGetValueString(key, fallback);
    else if constexpr (std::is_same_v<T, bool>)
        return FirebaseManager::RemoteGetValueBoolean(key, fallback);
    else if constexpr (std::is_same_v<T, int>)
        return FirebaseManager::RemoteGetValueInt(key, fallback);
    else
        return FirebaseManager::RemoteGetValueFloat(key, fallback);
}

// The current value is copied into the closure as the fallback, so a key that is missing or
// unreadable writes back what the setting already held.
template <class T, class Setter>
Binding Bind(const std::string& key, T current, Setter set) {
    return {key, current, [=] { set(RemoteValue(key, current)); }};
}

// Built afresh on each call, so the fallbacks are the values of that moment. The closures refer to
// the loaded configuration itself and must not outlive it.
std::vector<Binding> Bindings() {
    if (!DataManager::GameConfig())
        throw std::logic_error("The remote settings need the saved data to be loaded first");
    GameConfig& config = *DataManager::GameConfig();
    const auto field = []<class T>(const char* key, T& member) {
        return Bind(key, member, [&member](const T& value) { member = value; });
    };
    // For settings behind a getter and setter. The object is bound as the setter's first argument,
    // which leaves a call that takes only the value, as Bind expects.
    const auto property = [&config](const char* key, auto current, auto setter) {
        return Bind(key, current, std::bind_front(setter, &config));
    };

    using C = GameConfig;
    using P = PlayerPreb;
    // A new setting needs one entry here to get both its default and its write-back. The key is
    // the name the service is asked for and may differ from the member: timeToShowCommercial sets
    // TimeShowInterCity.
    return {
        field("bundleVersion", config.bundleVersion),
        field("forceVersion", config.forceVersion),
        field("inAppUpdate", config.inAppUpdate),
        field("checkUPM", config.checkUPM),
        field("FTUE_Play", config.FTUE_Play),
        property("FTUE_Character", config.FTUE_Character(), &C::SetFTUE_Character),
        property("FTUE_CharacterSelect", config.FTUE_CharacterSelect(),
                 &C::SetFTUE_CharacterSelect),
        property("FTUE_Level", config.FTUE_Level(), &C::SetFTUE_Level),
        property("FTUE_LevelVariant", config.FTUE_LevelVariant(), &C::SetFTUE_LevelVariant),
        property("timePlayToShowAd", config.timePlayToShowAd(), &C::SetTimePlayToShowAd),
        property("timePlayToShowAdReduce", config.timePlayToShowAdReduce(),
                 &C::SetTimePlayToShowAdReduce),
        property("timePlayToShowOpenAd", config.timePlayToShowOpenAd(),
                 &C::SetTimePlayToShowOpenAd),
        property("timeToWaitOpenAd", config.timeToWaitOpenAd(), &C::SetTimeToWaitOpenAd),
        field("adShowInterFTUE", config.adShowInterFTUE),
        property("adShowFromLevel", config.adShowFromLevel(), &C::SetAdShowFromLevel),
        property("adInterOnStart", config.adInterOnStart(), &C::SetAdInterOnStart),
        property("adInterOnComplete", config.adInterOnComplete(), &C::SetAdInterOnComplete),
        field("adUseBackup", config.adUseBackup),
        field("adUseBackupRewardInter", config.adUseBackupRewardInter),
        field("adUseBackupBannerInter", config.adUseBackupBannerInter),
        field("adUseOpenBackup", config.adUseOpenBackup),
        field("adUseNative", config.adUseNative),
        field("adUseInPlay", config.adUseInPlay),
        field("forceInterToReward", config.forceInterToReward),
        property("rewardLevel", config.rewardLevel(), &C::SetRewardLevel),
        property("rewardByAd", config.rewardByAd(), &C::SetRewardByAd),
        property("rewardLevelScale", config.rewardLevelScale(), &C::SetRewardLevelScale),
        Bind("timetoshowpopupmission", P::TimeToShowPopUpMission(), P::SetTimeToShowPopUpMission),
        Bind("showInterUiWin", P::ShowInterUiWin(), P::SetShowInterUiWin),
        Bind("timeBreakInterShow", P::TimeBreakInterShow(), P::SetTimeBreakInterShow),
        Bind("timeBreakUiOff", P::TimeBreakUiOff(), P::SetTimeBreakUiOff),
        Bind("timeToShowCommercial", P::TimeShowInterCity(), P::SetTimeShowInterCity),
        Bind("timeToShowCommercialNext", P::TimeShowInterCityNext(), P::SetTimeShowInterCityNext),
    };
}

void WriteBack(FirebaseStatus status) {
    // On any other outcome the settings stay as they were.
    if (status != FirebaseStatus::Success)
        return;
    try {
        for (const Binding& binding : Bindings())
            binding.writeBack();
        // Saves once, after all the settings are written; an exception on the way skips this, but
        // the status is still logged.
        DataManager::Save();
    } catch (const std::exception& error) {
        Log::Error("{}{}", FirebaseManager::TAG, error.what());
    }
    FirebaseManager::LogStatus();
}

} // namespace

// Needs the saved data loaded, as Bindings throws without it. The table is never empty, so
// DoCheckStatus does start remote configuration.
Routine FirebaseRemote::Init() {
    ServiceValues defaults;
    for (const Binding& binding : Bindings())
        defaults.emplace_back(binding.key, binding.current);
    co_await FirebaseManager::DoCheckStatus(defaults, kTimeOut);
}

Routine FirebaseRemote::Get() {
    // Asks for a cache age of 0 hours. Called too early, it only hands WriteBack a Faulted, which
    // changes nothing.
    return FirebaseManager::DoFetchRemoteData(WriteBack, 0, kTimeOut);
}

} // namespace Base
