#include "scenes/DataManagers.h"

#include "Base/state/GameStateManager.h"
#include "data/catalogues/CatalogueJson.h"
#include "data/catalogues/PartCatalogues.h"
#include "data/catalogues/StageDatas.h"
#include "data/catalogues/VehicleDatas.h"
#include "data/design/GameDataManager.h"
#include "data/profile/DataManager.h"
#include "data/progress/UserDataManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Template.h"

namespace scenes {
namespace {

/// Goes up with each release; a build above the released number counts as in review.
constexpr int kBuildNumber = 1;

GameObject& BuildGameStateManager(const std::string&) {
    return GameObject::Create("GameStateManager").AddComponent<GameStateManager>().gameObject();
}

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

void SetUpFrameworkData(DataManager& data) {
    data.bundleVersion = kBuildNumber;
    // The start-up chain loads it. A second load would take a new player for a returning one.
    data.loadOnStart = false;
    data.stageDatas = StageDatas::Read(Resources::Table("data/catalogues/stages"));
    data.vehicleDatas = ReadCatalogue<VehicleDatas>(Resources::Table("data/catalogues/vehicles"));
    data.wheelDatas = ReadCatalogue<WheelDatas>(Resources::Table("data/catalogues/wheels"));
    data.painDatas = ReadCatalogue<PaintDatas>(Resources::Table("data/catalogues/paints"));
}

} // namespace

void CreateDataManagers() {
    const BuildScope scope;
    Service<TemplateLibrary>().Register(GameStateManager::kTemplateName, BuildGameStateManager);
    Template::Named(GameStateManager::kTemplateName).Instantiate();
    SetUpFrameworkData(GameObject::Create("DataManager").AddComponent<DataManager>());
    GameObject::Create("UserDataManager").AddComponent<UserDataManager>();
    auto& design = GameObject::Create("GameDataManager").AddComponent<GameDataManager>();
    ReadDesignData(design);
    // Ahead of its `Awake`, since the screens of the same scene are laid out from its tables.
    if (!GameDataManager::Instance)
        GameDataManager::Instance = design;
}

} // namespace scenes
