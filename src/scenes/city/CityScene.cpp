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
    ChaseCamera& chase = GameObject::Create("Chase Camera").AddComponent<ChaseCamera>();
    chase.camera = city.camGame;
    // On the HUD's 1920 x 1080 canvas, as a 16:9 screen lays it out: the mission clock reaches 116
    // down from the top; the steering pads, the speed dial and the pedals about 290 up from the
    // bottom (the handbrake and the nitro button, further out, higher); and between the pads (to
    // 512 from the left) and the dial (from 1168) the picture is free down to the banner along its
    // foot, some 100 high.
    chase.freeView = {.top = 0.76f, .bottom = -0.45f, .gap = {-0.46f, 0.21f}, .gapBottom = -0.8f};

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
