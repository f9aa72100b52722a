/*
 * Turns the reward tables into typed records: distance achievements, daily goals, daily
 * achievements and letter words. Small readers for gifts and goals are reused by the larger ones,
 * and a value that breaks a rule fails at its own field. The public `Read` functions at the end
 * only choose the list, its least length and its row reader.
 */
#include "data/design/RewardTables.h"

#include "data/design/Tables.h"
#include "data/progress/UserData.h"
#include "platform/storage/RecordJson.h"

namespace {

// Upper bound for the conditions of both goals and daily achievements.
constexpr float kMaxTarget = 1e6f;

Gift ReadGift(const Content& json) {
    return {ReadEnum<RewardType>(json["rewardType"]), Tables::AtLeast(json["reward"], 1)};
}

AchievementData ReadDistanceAchievement(const Content& json) {
    AchievementData achievement{json["id"].Int(),
                                ReadEnum<RewardType>(json["rewardType"]),
                                {json["avatar"].String()},
                                Tables::AtLeast(json["value"], 0),
                                UnlockPrice::Read(json["unlockPrice"])};
    // The garage finds a car's achievement by value alone, whatever its reward type.
    const bool isCarId = achievement.value < Base::Halvren::UserData::kCarCount;
    // Both directions are checked. A car reward must name an existing car, and any other reward
    // must have a value of at least the car count, or the garage would take it for that car's
    // achievement.
    if (isCarId != (achievement.rewardType == RewardType::Car))
        json["value"].Fail("must be a car id for a car, and above every car id otherwise");
    return achievement;
}

// The mission type is read only for a mission goal, so other goals can leave it out.
Goal ReadGoal(const Content& json) {
    const auto type = ReadEnum<GoalType>(json["goalType"]);
    return {type,
            type == GoalType::PlayMission ? ReadEnum<MissionType>(json["missionType"])
                                          : MissionType::None,
            Tables::Between(json["condition"], 1, kMaxTarget), ReadGift(json["gift"])};
}

GoalCombo ReadCombo(const Content& json) {
    return {json["id"].Int(), Tables::List(json["goals"], 1, ReadGoal)};
}

Achievement ReadDailyAchievement(const Content& json) {
    return {json["id"].Int(),
            {json["avatar"].String()},
            ReadEnum<AchievementType>(json["achievementType"]),
            Tables::Between(json["condition"], 1, kMaxTarget),
            ReadGift(json["gift"])};
}

Word ReadWord(const Content& json) {
    const std::string text = json["letter"].String();
    // The empty test is needed because `all_of` is true for an empty string.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= 'A' && c <= 'Z'; }))
        json["letter"].Fail("must be a word in the capitals A to Z");
    Word word{.gift = ReadGift(json["gift"])};
    // Relies on `LetterType` running from A to Z in order from 0: "CAB" becomes 2, 0, 1.
    for (const char letter : text)
        word.letter.push_back(static_cast<LetterType>(letter - 'A'));
    return word;
}

} // namespace

AchievementDatas AchievementDatas::Read(const Content& json) {
    return {Tables::NumberedList(json["achievementData"], 0, ReadDistanceAchievement)};
}

DailyGoalData DailyGoalData::Read(const Content& json) {
    // Fewer than `kComboCount` combos is an error; more are accepted.
    return {Tables::NumberedList(json["goalCombos"], kComboCount, ReadCombo)};
}

DailyAchievementData DailyAchievementData::Read(const Content& json) {
    return {Tables::NumberedList(json["achievements"], 0, ReadDailyAchievement)};
}

LetterData LetterData::Read(const Content& json) {
    // Words carry no id, so they are read as a plain list, which may be empty.
    return {Tables::List(json["words"], 0, ReadWord)};
}
