#include "scenes/Game.h"

#include "city/Load.h"
#include "data/PlayerPreb.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "scenes/Analytics.h"
#include "scenes/DataManagers.h"
#include "scenes/Sounds.h"
#include "scenes/UiRoot.h"
#include "scenes/ads/AdsScene.h"
#include "scenes/cars/PlayerCar.h"
#include "scenes/city/CityScene.h"
#include "scenes/garage/GarageScene.h"
#include "screens/root/UILoading.h"

namespace scenes {

void InstallGame(Engine& engine) {
    RegisterPlayerCars();
    RegisterAds();

    auto& scenes = engine.Get<SceneManager>();
    scenes.Register("Boot", [] {
        CreateDataManagers();
        CreateAnalytics();
        CreateAdsManager();
        CreateSoundControl();
        CreateUiRoot();
        PlayerPreb::SetFirstTimeOpenGame(1);
        GameObject::Create("Load").AddComponent<Load>();
    });
    scenes.Register(UILoading::kCity, BuildCityScene);
    scenes.Register(UILoading::kGarage, BuildGarageScene);
    scenes.LoadAsync("Boot");
}

} // namespace scenes
