#include "scenes/Game.h"

#include "city/Load.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "scenes/Analytics.h"
#include "scenes/DataManagers.h"
#include "scenes/Sounds.h"
#include "scenes/UiRoot.h"
#include "scenes/ads/AdsScene.h"
#include "scenes/cars/PlayerCar.h"
#include "scenes/city/CityScene.h"
#include "scenes/city/World.h"
#include "scenes/garage/GarageScene.h"
#include "scenes/missions/Levels.h"
#include "scenes/startup/Splash.h"
#include "scenes/widgets/SaveNoticeWidget.h"
#include "screens/root/UILoading.h"

namespace scenes {
namespace {

/// What the splash needs. The managers last for the whole run.
void BuildBootScene() {
    PrefetchIsland();
    CreateSaveNotice();
    CreateDataManagers();
    CreateAnalytics();
    CreateAdsManager();
    BuildSplash(Resources::Table("tuning/startup"));
}

/// What the city and the garage share. `Load` then replaces it with the city, which the splash
/// finds already there.
void BuildMainScene() {
    CreateSoundControl();
    CreateUiRoot();
    GameObject::Create("Load").AddComponent<Load>();
}

} // namespace

void InstallGame(Engine& engine) {
    RegisterPlayerCars();
    RegisterLevels();
    RegisterAds();

    auto& scenes = engine.Get<SceneManager>();
    scenes.Register("Boot", BuildBootScene);
    scenes.Register("Main", BuildMainScene);
    scenes.Register(UILoading::kCity, BuildCityScene);
    scenes.Register(UILoading::kGarage, BuildGarageScene);
    scenes.SetBuildOrder({"Boot", "Main", UILoading::kGarage, UILoading::kCity});
    scenes.LoadAsync(0);
}

} // namespace scenes
