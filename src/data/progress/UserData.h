#pragma once

#include "data/progress/UserCarData.h"

/// A pickup's saved cooldown.
struct CollectItemData {
    int id = 0;
    int time = 0; ///< Seconds left; 0 or less is ready.

    static constexpr auto kTypeName = "CollectItemData";
    void Fields(RecordView& fields);
};

/// Whether a distance achievement's reward has been taken.
struct UserAchievementData {
    int id = 0;
    bool isCollected = false;

    static constexpr auto kTypeName = "UserAchievementData";
    void Fields(RecordView& fields);
};

namespace Base::Halvren {

/// The player's progress. Only UserDataManager reads or changes it.
struct UserData {
    static constexpr int kCarCount = 24;

    /// A new player's record.
    UserData();

    void AddCarForOldVersion();
    /// Gives a loaded record the cars and colours it lacks, and puts stray indexes, balances,
    /// levels and hit points back in range.
    void Repair();

    static constexpr auto kTypeName = "Base.Halvren.UserData";
    void Fields(RecordView& fields);

    int coin = 2000;
    int gem = 0;
    float km = 0;
    int currentCar = 0;
    int radaLevelID = 0;
    int shipperLevelID = 0;
    int bankRopLevelID = 0;
    int catchRopLevelID = 0;
    int megaRampLevelID = 0;
    int zigzagLevelID = 0;
    std::vector<CollectItemData> moutainMoneys;
    std::vector<CollectItemData> nitros;
    std::vector<CollectItemData> gems;
    std::vector<CollectItemData> mission;
    std::vector<UserAchievementData> achievements;
    std::vector<UserCarData> cars;
};

} // namespace Base::Halvren
