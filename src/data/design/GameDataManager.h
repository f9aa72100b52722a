#pragma once

#include "data/design/CarGameData.h"
#include "data/design/GameLevelData.h"
#include "data/design/GaraCustomData.h"
#include "data/design/RewardTables.h"

/// Holds the design data, which never changes during a run, so pointers into it stay good. It also
/// applies the stored graphics quality and closes the daily reward's books when a run ends.
class GameDataManager : public Component {
public:
    static inline Ref<GameDataManager> Instance;

    CarGameData carGameData;
    GaraCustomData garaCustomData;
    GameLevelData gameLevelData;
    AchievementDatas achievementDatas;
    ::DailyGoalData DailyGoalData;
    DailyAchievementData dailyAchievementData;
    LetterData letterData;

    /// Null for an id that no car has.
    const CarItemData* GetItemCarData(int id) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
};
