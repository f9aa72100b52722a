/*
 * Assembles a player car from its baked model: the instance is measured, rigged and dressed, then
 * gets its sounds, look, road effects, driving and damage. The steps depend on one another. The
 * shape feeds the rig, the rig's controller and wheels feed the later steps, and the look must
 * exist before the smoke and the driving component refer to it.
 */
#include "scenes/cars/PlayerCar.h"

#include "city/car/CarComponent.h"
#include "city/car/CarCustomManager.h"
#include "city/car/CarHP.h"
#include "city/car/CarManager.h"
#include "city/car/CustomWheel.h"
#include "city/car/DirectionArrow.h"
#include "city/props/NavmeshPathDraw.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/Model.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "platform/timeline/Animator.h"
#include "platform/vehicle/RoadEffects.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleTrim.h"
#include "scenes/Sounds.h"
#include "scenes/cars/CarEquipment.h"
#include "scenes/cars/VehicleModel.h"

namespace scenes {
namespace {

CustomWheel& AddCustomWheel(GameObject& hub) {
    auto& wheel = hub.AddComponent<CustomWheel>();
    wheel.dishBrake = hub.Require("disc").Get<MeshRenderer>();
    wheel.brake = hub.Require("caliper").Get<MeshRenderer>();
    wheel.tire = hub.Require("tire").Get<MeshRenderer>();
    wheel.rim = hub.Require("rim").Get<MeshRenderer>();
    // Both fields start from the same rim renderer.
    wheel.rimMesh = *wheel.rim;
    wheel.brake->gameObject().AddComponent<BrakeCaliper>();
    return wheel;
}

CarCustomManager& AddLook(GameObject& car, const VehicleShape& shape, int id) {
    auto& look = car.AddComponent<CarCustomManager>();
    look.id = id;
    look.bodyMesh = car.Require("body").Get<MeshRenderer>();
    // Keeps MeasureVehicle's order, so index 0 is wheel_fl and index 3 is wheel_rr.
    for (GameObject* hub : shape.wheels)
        look.wheels.push_back(AddCustomWheel(*hub));
    return look;
}

NavmeshPathDraw& AddRouteLine(GameObject& car) {
    GameObject& line = car.CreateChild("Route line");
    // The line looks downwards for the ground, so it must start above it.
    line.transform().SetLocalPosition(kUp);
    line.AddComponent<LineRenderer>();
    return line.AddComponent<NavmeshPathDraw>();
}

void AddDriving(VehicleController& controller, CarCustomManager& look) {
    GameObject& car = controller.gameObject();
    auto& driving = car.AddComponent<CarComponent>();
    driving.carController = controller;
    driving.brakeLight = car.Require("brake_light");
    driving.directionArrow = AddArrowModel(car).AddComponent<DirectionArrow>();
    driving.nitros = AddNitroFlames(car);
    driving.camWin = AddWinCamera(car);
    driving.carCustomManager = look;
    driving.navmeshPathDraw = AddRouteLine(car);
    // The controller and the driving component refer to each other. This half of the link is set
    // last, when the other fields are filled.
    controller.carComponent = driving;
}

void AddDamage(VehicleController& controller) {
    GameObject& car = controller.gameObject();
    auto& health = car.AddComponent<CarHP>();
    health.carController = controller;
    health.detachParts = AddLoosePanels(car);
    // These are the colliders that RigVehicle made, so the car must be rigged before this runs.
    health.detachWheel = controller.wheels;
    health.glass = car.Require("glass");
    health.glassPar = AddGlassBursts(car);
    health.exploVFX = AddEffect(car, "explosion");
    // Burns at the model's "fire" node, while the explosion hangs on the car's root.
    health.fireVFX = AddEffect(car.Require("fire"), "fire");
    // CarHP and CarManager share one explosion effect; no second one is created.
    car.AddComponent<CarManager>().exploPar = health.exploVFX;
}

// `path` names the model as well as the template: "cars/car_03" loads the model of that path.
GameObject& BuildPlayerCar(const std::string& path) {
    GameObject& car = Resources::Load<Model>(path)->Instantiate();
    car.tag = "Player";
    const Content& extras = car.Require("body").Get<ModelPart>().Node().extras;
    const VehicleShape shape = MeasureVehicle(car);
    VehicleController& controller = RigVehicle(car, shape);
    DressVehicle(car);
    AddVehicleSounds(controller, extras["enginePitch"].Float());

    const Ref<CarCustomManager> look = AddLook(car, shape, extras["id"].Int());
    // The colour is read from the look at every call, so a new smoke colour shows without any
    // rewiring. The reference is captured by value because the local one ends with this function.
    AddRoadEffects(controller).smokeColor = [look] { return look->smokecolor; };
    AddDriving(controller, *look);
    AddDamage(controller);
    return car;
}

} // namespace

void RegisterPlayerCars() {
    Service<TemplateLibrary>().Register("cars/car_", BuildPlayerCar);
}

} // namespace scenes
