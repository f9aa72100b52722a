/*
 * Keeps settings and progress as named preferences, each read and written under the same key.
 * Plain accessors go straight to `Prefs`, while time settings pass through `GetPositive` and
 * `SetIfPositive`, which hold them at or above a floor. Goals, missions, achievements and letters
 * use numbered keys made by `Key`, so changing a prefix or an enum's numbers cuts players off from
 * stored progress. A goal marked `kClaimed` ignores its setter until `ResetDailyGoal` clears it.
 */
#include "data/PlayerPreb.h"

#include "platform/core/Content.h"
#include "platform/core/Log.h"
#include "platform/scene/Resources.h"
#include "platform/storage/Prefs.h"

#include <algorithm>

namespace {

// `GoalType::AirTime` is 4, so its progress lies under "DailyGoal4". No separator is added, so a
// new plain key must not end up equal to a prefix plus a number.
std::string Key(const char* prefix, int id) {
    return prefix + std::to_string(id);
}

/// For a setting that only makes sense above 0, such as a time between offers: 0 or below reads as
/// the fallback, and one below `least` as that; either is stored in its place. (A value of another
/// type is damage of that key, mended from its last good copy first.)
int GetPositive(const char* key, int fallback, int least = 1) {
    // Lifts the fallback to the floor too, so that no path returns less than `least`: a fallback
    // of 60 with a floor of 90 gives 90.
    fallback = std::max(fallback, least);
    // An unset key is not written, so a player without a stored value follows any later change of
    // the fallback.
    if (!Prefs::HasKey(key))
        return fallback;
    const int value = Prefs::GetInt(key);
    if (value >= least)
        return value;
    // With a fallback of 60 and a floor of 45, a stored 20 becomes 45, being too small but meant
    // as a time, while a stored 0 becomes 60.
    const int repaired = value > 0 ? least : fallback;
    Log::Warning("The stored {} is out of range, and now {}", key, repaired);
    // Stored so that the next read finds a valid value and does not warn again.
    Prefs::SetInt(key, repaired);
    return repaired;
}

/// Ignores 0 or below, and stores a value below `least` as that.
void SetIfPositive(const char* key, int value, int least = 1) {
    if (value > 0)
        Prefs::SetInt(key, std::max(value, least));
}

/// Seconds of driving that the mission offer leaves free at the least, from the city's tuning.
int LeastTimeToShowPopUpMission() {
    const Content least = Resources::Table("tuning/city")["leastSecondsBetweenMissionOffers"];
    // A floor of 0 or less would make `GetPositive` accept a stored 0 as valid.
    if (least.Int() < 1)
        least.Fail("must be 1 or more");
    return least.Int();
}

} // namespace

// A table reads best with one accessor to a line.
// clang-format off
int PlayerPreb::FirstTimeOpenGame() { return Prefs::GetInt("FirstTimeOpen"); }
void PlayerPreb::SetFirstTimeOpenGame(int value) { Prefs::SetInt("FirstTimeOpen", value); }
// `CutSceneZone` takes 1 to mean that the docks have been shown.
int PlayerPreb::FirstTimeDock() { return Prefs::GetInt("first_time_dock"); }
void PlayerPreb::SetFirstTimeDock(int value) { Prefs::SetInt("first_time_dock", value); }
int PlayerPreb::FirstWanted() { return Prefs::GetInt("first_time_wanted"); }
void PlayerPreb::SetFirstWanted(int value) { Prefs::SetInt("first_time_wanted", value); }
int PlayerPreb::FirstTimeTryCar() { return Prefs::GetInt("FirstTimeTryCar"); }
void PlayerPreb::SetFirstTimeTryCar(int value) { Prefs::SetInt("FirstTimeTryCar", value); }

int PlayerPreb::ShowDaily() { return Prefs::GetInt("ShowDaily"); }
void PlayerPreb::SetShowDaily(int value) { Prefs::SetInt("ShowDaily", value); }
int PlayerPreb::EndFirstWeek() { return Prefs::GetInt("EndFirstWeek"); }
void PlayerPreb::SetEndFirstWeek(int value) { Prefs::SetInt("EndFirstWeek", value); }
int PlayerPreb::DailyReward() { return Prefs::GetInt("DailyReward"); }
void PlayerPreb::SetDailyReward(int value) { Prefs::SetInt("DailyReward", value); }
std::string PlayerPreb::LastDailyClaim() { return Prefs::GetString("LastDailyClaim"); }
void PlayerPreb::SetLastDailyClaim(const std::string& value) {
    Prefs::SetString("LastDailyClaim", value);
}
int PlayerPreb::ShopReward() { return Prefs::GetInt("ShopReward"); }
void PlayerPreb::SetShopReward(int value) { Prefs::SetInt("ShopReward", value); }
std::string PlayerPreb::TimeClaimShop() { return Prefs::GetString("TimeClaimShop"); }
void PlayerPreb::SetTimeClaimShop(const std::string& value) {
    Prefs::SetString("TimeClaimShop", value);
}

// Falls back to -1, so that an unset value can be told from a stored 0.
int PlayerPreb::FirstCarShow() { return Prefs::GetInt("FirstCarShow", -1); }
void PlayerPreb::SetFirstCarShow(int value) { Prefs::SetInt("FirstCarShow", value); }
// The garage entrance last driven into, stored by `GaraInGame` before it loads the garage.
int PlayerPreb::GaraChoose() { return Prefs::GetInt("Gara"); }
void PlayerPreb::SetGaraChoose(int value) { Prefs::SetInt("Gara", value); }

// A linear level: `SoundControl` gives it to effects as it is and converts it to decibels for the
// mixer.
float PlayerPreb::Sound() { return Prefs::GetFloat("Sound", 0.9f); }
void PlayerPreb::SetSound(float value) { Prefs::SetFloat("Sound", value); }
float PlayerPreb::Music() { return Prefs::GetFloat("Music", 0.4f); }
// Storing the level does not change the track that is playing; `SoundControl::UpdateVolume`
// applies it.
void PlayerPreb::SetMusic(float value) { Prefs::SetFloat("Music", value); }
int PlayerPreb::Quality() { return Prefs::GetInt("Quality", 2); }
void PlayerPreb::SetQuality(int value) { Prefs::SetInt("Quality", value); }
int PlayerPreb::CarControl() { return Prefs::GetInt("CarControl"); }
void PlayerPreb::SetCarControl(int value) { Prefs::SetInt("CarControl", value); }

// No floor is passed, so 1 is the least accepted: a stored 1 stands, and a stored 0 is replaced by
// 120.
int PlayerPreb::TimeShowInterCity() { return GetPositive("TimeShowInterCity", 120); }
void PlayerPreb::SetTimeShowInterCity(int value) { SetIfPositive("TimeShowInterCity", value); }
int PlayerPreb::TimeShowInterCityNext() { return GetPositive("TimeShowInterCityNext", 60); }
void PlayerPreb::SetTimeShowInterCityNext(int value) {
    SetIfPositive("TimeShowInterCityNext", value);
}
int PlayerPreb::TimeToShowPopUpMission() {
    // The floor comes from the tuning table, so it can override both the stored time and the 60:
    // with a tuned 90, an unset key reads 90.
    return GetPositive("TIME_TO_SHOW_POPUP_MISSON", 60, LeastTimeToShowPopUpMission());
}
void PlayerPreb::SetTimeToShowPopUpMission(int value) {
    // Applies the same floor on writing, so the getter has nothing to mend unless the tuning is
    // raised later.
    SetIfPositive("TIME_TO_SHOW_POPUP_MISSON", value, LeastTimeToShowPopUpMission());
}
// Just a stored 1 counts as true; any other number reads as false. The setter's bool becomes 1 or
// 0.
bool PlayerPreb::ShowInterUiWin() { return Prefs::GetInt("SHOW_INTER_UI_WIN") == 1; }
void PlayerPreb::SetShowInterUiWin(bool value) { Prefs::SetInt("SHOW_INTER_UI_WIN", value); }
int PlayerPreb::TimeBreakInterShow() { return GetPositive("TIMEBREAK_INTER_SHOW", 3); }
void PlayerPreb::SetTimeBreakInterShow(int value) { SetIfPositive("TIMEBREAK_INTER_SHOW", value); }
int PlayerPreb::TimeBreakUiOff() { return GetPositive("TIMEBREAK_UI_OFF", 10); }
void PlayerPreb::SetTimeBreakUiOff(int value) { SetIfPositive("TIMEBREAK_UI_OFF", value); }

int PlayerPreb::DaiLyGoals() { return Prefs::GetInt("DailyGoals"); }
void PlayerPreb::SetDaiLyGoals(int value) { Prefs::SetInt("DailyGoals", value); }
std::string PlayerPreb::TimeDailyGoal() { return Prefs::GetString("TimeDailyGoal"); }
void PlayerPreb::SetTimeDailyGoal(const std::string& value) {
    Prefs::SetString("TimeDailyGoal", value);
}
int PlayerPreb::StartCountTimeDailyGoal() { return Prefs::GetInt("StartCountTimeDailyGoal"); }
void PlayerPreb::SetStartCountTimeDailyGoal(int value) {
    Prefs::SetInt("StartCountTimeDailyGoal", value);
}
int PlayerPreb::GoalComboDone() { return Prefs::GetInt("GoalComboDone"); }
void PlayerPreb::SetGoalComboDone(int value) { Prefs::SetInt("GoalComboDone", value); }
int PlayerPreb::WordNumber() { return Prefs::GetInt("WordNumber"); }
void PlayerPreb::SetWordNumber(int value) { Prefs::SetInt("WordNumber", value); }
// The bare key holds one whole number, apart from the numbered "LetterPos0", "LetterPos1" and so
// on of `GetLetterPos`, which hold floats.
int PlayerPreb::LetterPos() { return Prefs::GetInt("LetterPos"); }
void PlayerPreb::SetLetterPos(int value) { Prefs::SetInt("LetterPos", value); }

int PlayerPreb::PassKM() { return Prefs::GetInt("PassKm"); }
void PlayerPreb::SetPassKM(int value) { Prefs::SetInt("PassKm", value); }
int PlayerPreb::RemoveAds() { return Prefs::GetInt("RemoveAds"); }
void PlayerPreb::SetRemoveAds(int value) { Prefs::SetInt("RemoveAds", value); }
int PlayerPreb::MoneyPlayerSpend() { return Prefs::GetInt("MoneySpend"); }
void PlayerPreb::SetMoneyPlayerSpend(int value) { Prefs::SetInt("MoneySpend", value); }
int PlayerPreb::PlayerSession() { return Prefs::GetInt("PlayerSession"); }
void PlayerPreb::SetPlayerSession(int value) { Prefs::SetInt("PlayerSession", value); }
// The range is enforced on reading, so callers can rely on 0 to 5 whatever is stored: 7 reads as 5
// and -1 as 0.
int PlayerPreb::WantedStars() { return std::clamp(Prefs::GetInt("WantedStar"), 0, 5); }
void PlayerPreb::SetWantedStars(int value) { Prefs::SetInt("WantedStar", value); }
bool PlayerPreb::ShowUIRate() { return Prefs::GetInt("SHOW_UI_RATE") == 1; }
void PlayerPreb::SetShowUIRate(bool value) { Prefs::SetInt("SHOW_UI_RATE", value); }
bool PlayerPreb::VoteCarType() { return Prefs::GetInt("VOTE_CAR_TYPE") == 1; }
void PlayerPreb::SetVoteCarType(bool value) { Prefs::SetInt("VOTE_CAR_TYPE", value); }
float PlayerPreb::UnlockItemPercent() { return Prefs::GetFloat("unlockitempercent"); }
void PlayerPreb::SetUnlockItemPercent(float value) { Prefs::SetFloat("unlockitempercent", value); }
// clang-format on

float PlayerPreb::GetDailyGoal(Id<GoalType> id) {
    return Prefs::GetFloat(Key("DailyGoal", id.value));
}

void PlayerPreb::SetDailyGoal(Id<GoalType> id, float value) {
    // Progress that arrives after the claim is dropped, so it cannot wipe the mark and open the
    // goal again. `kClaimed` has to lie outside ordinary progress, or a goal would lock before it
    // was claimed.
    if (GetDailyGoal(id) != kClaimed)
        Prefs::SetFloat(Key("DailyGoal", id.value), value);
}

int PlayerPreb::GetGoalMission(Id<MissionType> id) {
    return Prefs::GetInt(Key("GoalMission", id.value));
}

void PlayerPreb::SetGoalMission(Id<MissionType> id, int value) {
    // The same lock as for daily goals, with the count kept as a whole number.
    if (GetGoalMission(id) != kClaimed)
        Prefs::SetInt(Key("GoalMission", id.value), value);
}

float PlayerPreb::GetDailyAchievement(Id<AchievementType> id) {
    return Prefs::GetFloat(Key("AchievementDaily", id.value));
}

// Has no claimed lock, unlike the goals: any value replaces the old one. The level is kept apart,
// under its own key.
void PlayerPreb::SetDailyAchievement(Id<AchievementType> id, float value) {
    Prefs::SetFloat(Key("AchievementDaily", id.value), value);
}

int PlayerPreb::GetDailyAchievementLV(Id<AchievementType> id) {
    return Prefs::GetInt(Key("AchievementDailyLV", id.value));
}

void PlayerPreb::SetDailyAchievementLV(Id<AchievementType> id, int value) {
    // The prefix keeps level and progress apart: for `AchievementType::AirTime`, which is 2, they
    // are "AchievementDailyLV2" and "AchievementDaily2".
    Prefs::SetInt(Key("AchievementDailyLV", id.value), value);
}

float PlayerPreb::GetLetterPos(int position) {
    return Prefs::GetFloat(Key("LetterPos", position));
}

void PlayerPreb::SetLetterPos(int position, float value) {
    Prefs::SetFloat(Key("LetterPos", position), value);
}

void PlayerPreb::ResetDailyGoal() {
    // Runs from 0 to 7, with `WatchAds` as the last goal. A goal appended after it needs this
    // bound moved, or its progress would outlive the reset.
    for (int id = 0; id <= static_cast<int>(GoalType::WatchAds); ++id) {
        // Written straight to `Prefs`, because `SetDailyGoal` would refuse to touch a claimed
        // goal; the next line bypasses `SetGoalMission` for the same reason.
        Prefs::SetFloat(Key("DailyGoal", id), 0);
        // Uses the goal's number as a mission number. The missions run from 0 to 6, so all are
        // covered as long as none is numbered above the last goal.
        Prefs::SetInt(Key("GoalMission", id), 0);
    }
}

void PlayerPreb::AddDailyGoal(GoalType type, float amount) {
    // On a claimed goal the sum is still worked out, but `SetDailyGoal` discards it, so callers
    // need not check first. Otherwise a jump of 2.5 seconds on top of 10 stores 12.5.
    SetDailyGoal(type, GetDailyGoal(type) + amount);
}

void PlayerPreb::AddDailyAchievement(AchievementType type, float amount) {
    // With no lock in the setter, the total goes on growing with each call, and `ResetDailyGoal`
    // leaves it alone.
    SetDailyAchievement(type, GetDailyAchievement(type) + amount);
}
