#pragma once

#include "data/design/BaseItemData.h"

/// The design tables that say what the player can earn, and for what.

struct Gift {
    RewardType rewardType = RewardType::None;
    int reward = 0;
};

/// A reward for distance driven.
struct AchievementData {
    int id = 0; ///< The key of its claim in the game save.
    RewardType rewardType = RewardType::None;
    Asset<Sprite> avatar;
    int value = 0;           ///< Coins, gems or a car id.
    UnlockPrice unlockPrice; ///< In km.
};

/// content/data/achievements.json
struct AchievementDatas {
    std::vector<AchievementData> achievementData;

    static AchievementDatas Read(const Content& json);
};

struct Goal {
    GoalType goalType = GoalType::UpgradeCar;
    MissionType missionType = MissionType::None; ///< For `GoalType::PlayMission`.
    float condition = 0;                         ///< The target.
    Gift gift;
};

struct GoalCombo {
    int id = 0;
    std::vector<Goal> goals;
};

/// content/data/daily_goals.json
struct DailyGoalData {
    static constexpr int kComboCount = 7;

    std::vector<GoalCombo> goalCombos;

    static DailyGoalData Read(const Content& json);
};

struct Achievement {
    int id = 0;
    Asset<Sprite> avatar;
    AchievementType achievementType = AchievementType::UseNitro;
    float condition = 0; ///< The target at level 0.
    Gift gift;
};

/// content/data/daily_achievements.json
struct DailyAchievementData {
    std::vector<Achievement> achievements;

    static DailyAchievementData Read(const Content& json);
};

struct Word {
    std::vector<LetterType> letter;
    Gift gift;
};

/// content/data/words.json
struct LetterData {
    std::vector<Word> words;

    static LetterData Read(const Content& json);
};
