#include "scenes/DataManagers.h"

#include "Base/state/GameStateManager.h"
#include "data/design/GameDataManager.h"
#include "data/progress/UserDataManager.h"

namespace scenes {
namespace {

void ReadDesignData(GameDataManager& data) {
    data.carGameData = CarGameData::Read(Resources::Table("data/cars"));
    data.garaCustomData = GaraCustomData::Read(Resources::Table("data/parts"));
    data.gameLevelData = GameLevelData::Read(Resources::Table("data/levels"));
    data.achievementDatas = AchievementDatas::Read(Resources::Table("data/achievements"));
    data.DailyGoalData = DailyGoalData::Read(Resources::Table("data/daily_goals"));
    data.dailyAchievementData =
        DailyAchievementData::Read(Resources::Table("data/daily_achievements"));
    data.letterData = LetterData::Read(Resources::Table("data/words"));
}

} // namespace

void CreateDataManagers() {
    const BuildScope scope;
    GameObject::Create("GameStateManager").AddComponent<GameStateManager>();
    GameObject::Create("UserDataManager").AddComponent<UserDataManager>();
    ReadDesignData(GameObject::Create("GameDataManager").AddComponent<GameDataManager>());
}

} // namespace scenes
