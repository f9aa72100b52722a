/*
 * Prepares the cut scenes and leaves them on the city and the HUD, ready to be played. It makes
 * three camera views, a template for the police squad, a hold object and one timeline player with
 * its cast. Models, roles and camera shots come from a single tuning table, and the names given to
 * objects here are the names that the timeline roles use. Actors that may not exist yet are bound
 * by a lookup, the others directly, so the views must be created before the roles are cast.
 */
#include "city/GameManager.h"
#include "city/Player.h"
#include "city/cutscenes/CutSceneHold.h"
#include "city/cutscenes/ShotCamera.h"
#include "city/sound/SoundControl.h"
#include "platform/graphics/Model.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Resources.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/timeline/VirtualCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleTrim.h"
#include "scenes/cars/CarEquipment.h"
#include "scenes/cars/VehicleModel.h"
#include "scenes/story/Story.h"
#include "screens/hud/UIGamePlayManager.h"

namespace scenes {
namespace {

/// Above the car view, which a tap on a card switches on: the card's own view lasts until black.
constexpr int kCardViewPriority = 20;

Content Staging() {
    return Resources::Table("tuning/cut_scenes");
}

GameObject& CreateView(const std::string& name) {
    const Content tuning = Staging()["views"][name];
    GameObject& object = GameObject::Create(name);
    // Switched off before the components go on, so the view is not live while its shot is still
    // being filled in.
    object.SetActive(false);
    object.AddComponent<VirtualCamera>();
    auto& camera = object.AddComponent<ShotCamera>();
    camera.shot = CameraShot::Read(tuning);
    // A view that leaves this key out of the table does not follow the car.
    camera.followsCar = tuning["followsCar"].Or(false);
    return object;
}

GameObject& CreateCardView(const std::string& name) {
    GameObject& object = CreateView(name);
    object.Get<VirtualCamera>().priority = kCardViewPriority;
    return object;
}

GameObject& AddActor(GameObject& stage, const Content& model, const std::string& role,
                     bool flashing) {
    GameObject& car = Resources::Load<Model>(model.String())->Instantiate(&stage);
    // The role becomes the object's name, and the squad lookup in `CastRoles` searches by that
    // name. Renaming an actor breaks its binding.
    car.name = role;
    DressVehicle(car, flashing);
    const VehicleShape shape = MeasureVehicle(car);
    auto& rolling = car.AddComponent<RollingWheels>();
    // The radius is measured on the model itself, so a car with other wheels needs no number of
    // its own here.
    rolling.radius = shape.wheelRadius;
    for (GameObject* wheel : shape.wheels)
        rolling.wheels.emplace_back(wheel->transform());
    return car;
}

/// Stands where the player's car does, so that one set of moves suits the start of any level.
GameObject& BuildPoliceSquad() {
    GameObject& squad = GameObject::Create("Police squad");
    const Transform& car = Player::Vehicle()->transform();
    // Only the heading is copied. A car facing 90 degrees and pitched 5 on a slope gives a squad
    // facing 90 degrees and level. The player's car must exist by the time this runs.
    squad.transform().SetPose(car.Position(), FromEuler({0, ToEuler(car.Rotation()).y, 0}));
    for (const Content& member : Staging()["squad"].Items())
        AddActor(squad, member["model"], member["role"].String(), true);
    return squad;
}

/// It waits out of sight below the timeline's object, where its role finds it by name.
void AddStuntCar(GameObject& stage) {
    GameObject& car = AddActor(stage, Staging()["stuntCar"], "stuntCar", false);
    // The flames are set to start on enable, and the car is switched off last, so they light up
    // when the car is switched on.
    for (const auto& flame : AddNitroFlames(car))
        flame->playOnEnable = true;
    car.SetActive(false);
}

void CastRoles(TimelinePlayer& timeline, GameManager& city, UIGamePlayManager& hud) {
    timeline.Bind("letterbox", hud.uiCutScene);
    // The role is the view's own object name, "carView", "dockView" or "policeView", as given in
    // `AddCutScenes`.
    for (const auto& view : {hud.vitrualCamera, hud.dockCam, hud.policeCam})
        timeline.Bind(view->name, view);
    // A lookup instead of an object, since the player's car can be absent or a different one by
    // the time it is asked for.
    timeline.BindLookup("car", [] {
        const auto car = Player::Vehicle();
        return car ? &car->gameObject() : nullptr;
    });
    for (const Content& member : Staging()["squad"].Items()) {
        const std::string role = member["role"].String();
        // The role is captured by copy because the string ends with this pass of the loop. The
        // city is captured by reference and must outlive the timeline. Until a squad instance
        // exists, the answer is null.
        timeline.BindLookup(role, [&city, role] {
            return city.policeCutsceneInstance ? city.policeCutsceneInstance->Find(role) : nullptr;
        });
    }
}

} // namespace

void AddCutScenes(GameManager& city, UIGamePlayManager& hud) {
    // One object in both roles: whichever fade ends last switches it off.
    hud.vitrualCamera = city.virtualCamera = CreateView("carView");
    hud.dockCam = CreateCardView("dockView");
    hud.policeCam = CreateCardView("policeView");

    city.playableDemoCar = Resources::Load<TimelineAsset>("data/timelines/opening");
    city.playableDock = Resources::Load<TimelineAsset>("data/timelines/dock");
    city.playableWanted = Resources::Load<TimelineAsset>("data/timelines/police");
    // Passes the function and not a finished squad, because the squad takes its place from
    // wherever the player's car stands when the function runs.
    city.policeCutscene = Template(BuildPoliceSquad);

    city.cutSceneHold = GameObject::Create("Cut scene hold");
    city.cutSceneHold->SetActive(false);
    city.cutSceneHold->AddComponent<CutSceneHold>();

    GameObject& stage = GameObject::Create("Cut scenes");
    // The stage stays off while the player, its handlers and its cast are put in place.
    stage.SetActive(false);
    auto& timeline = stage.AddComponent<TimelinePlayer>();
    timeline.onEnd.Add(city, &GameManager::CutSceneDone);
    // A signal's text is used as the name of the sound effect to play.
    timeline.onSignal.Add(city, [](const std::string& clip) { SoundControl::PlayEffect(clip); });
    AddStuntCar(stage);
    CastRoles(timeline, city, hud);
    city.timeline = timeline;
}

} // namespace scenes
