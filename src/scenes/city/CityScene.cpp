#include "scenes/city/CityScene.h"

#include "city/GameManager.h"
#include "city/SpawManager.h"
#include "city/missions/MissionBankManager.h"
#include "city/missions/MissionManager.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/PostVolume.h"
#include "platform/timeline/CameraBrain.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/vehicle/ChaseCamera.h"
#include "scenes/city/Pickups.h"
#include "scenes/city/Traffic.h"
#include "scenes/city/World.h"
#include "scenes/hud/Hud.h"
#include "scenes/story/Story.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/hud/UISpeedDetail.h"

namespace scenes {
namespace {

void AddIsland(GameManager& city) {
    const Island island = CreateIsland();
    city.spawManager->garaPos = island.garageExits;
    city.spawManager->wordPos = island.letterSpots;
    ShowOnMiniMap(island, *city.miniMap);
    AddPickups(city, island);
}

void AddCameras(GameManager& city, UIGamePlayManager& hud) {
    city.camGame = CameraBrain::CreateRig();
    GameObject::Create("Chase Camera").AddComponent<ChaseCamera>().camera = city.camGame;

    city.volume = GameObject::Create("Post-processing").AddComponent<PostVolume>();
    city.volume->Add<LensDistortion>();
    city.volume->Add<ChromaticAberration>();
    ColorAdjustments& boost = city.volume->Add<ColorAdjustments>();
    boost.postExposure = 0.25f;
    boost.saturation = 35;

    GameObject& wind = city.camGame->gameObject().CreateChild("Wind");
    hud.uISpeedDetail->parWind = wind.AddComponent<ParticleSystem>("wind");
}

template <class Manager>
Manager& AddMissionManager(const std::string& name, int seconds) {
    GameObject& object = GameObject::Create(name);
    object.SetActive(false);
    auto& manager = object.AddComponent<Manager>();
    manager.time = seconds;
    return manager;
}

void AddMissionManagers(GameManager& city) {
    const Content seconds = Resources::Table("tuning/city")["missionSeconds"];
    city.missionBankManager =
        AddMissionManager<MissionBankManager>("Robber mission", seconds["robber"].Int());
    city.missionBankManager->policeAICar = PoliceChaseCar();
    city.missionShipperManager =
        AddMissionManager<MissionShipperManager>("Taxi mission", seconds["taxi"].Int());
    city.missionCheckPointManager = AddMissionManager<MissionCheckPointManager>(
        "Time trial mission", seconds["timeTrial"].Int());
    city.missionMegaRampManager = AddMissionManager<MissionMegaRampManager>("Mega ramp mission", 0);
    city.missionZigZagManager =
        AddMissionManager<MissionZigZagManager>("Zigzag mission", seconds["zigzag"].Int());
}

} // namespace

void BuildCityScene() {
    // The first root is the last to be disabled, so its save holds what the others wrote.
    GameObject& root = GameObject::Create("GameManager");
    auto& city = root.AddComponent<GameManager>();
    city.spawManager = root.AddComponent<SpawManager>();

    UIGamePlayManager& hud = BuildHud(city);
    AddCameras(city, hud);
    AddCutScenes(city, hud);
    AddIsland(city);
    city.trafficComponent = CreateTraffic();
    AddMissionManagers(city);
}

} // namespace scenes
