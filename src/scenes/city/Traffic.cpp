/*
 * Builds the cars that the computer drives: civilians, patrol cars and the robber mission's chase
 * car. Each has a plain root that carries the components, with one or two models below it as
 * looks. JoinTraffic equips a root to follow the traffic system, and RigChaser equips it to chase
 * under its own physics; a patrol car gets both and starts in the first state. CreateTraffic lists
 * the templates with their counts.
 */
#include "scenes/city/Traffic.h"

#include "city/police/PoliceCarAI.h"
#include "city/props/Markers.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/Model.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/Resources.h"
#include "platform/traffic/RoadNetwork.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/traffic/TrafficVehicle.h"
#include "platform/ui/MiniMap.h"
#include "platform/vehicle/AiDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"
#include "scenes/Sounds.h"
#include "scenes/cars/VehicleModel.h"

namespace scenes {
namespace {

Content Tuning() {
    return Resources::Table("tuning/traffic");
}

// DressVehicle is given the model and not the root, so a patrol car's two looks keep separate
// lamps and shadows.
GameObject& AddLook(GameObject& vehicle, const std::string& model, bool flashing = false) {
    GameObject& look = Resources::Load<Model>("cars/traffic_" + model)->Instantiate(&vehicle);
    DressVehicle(look, flashing);
    return look;
}

GameObject& AddChaseLook(GameObject& vehicle) {
    GameObject& look = AddLook(vehicle, "police_chase", true);
    AddWorldSound(look, "Sounds/Siren", true).volume = 0.35f;
    auto& dot = look.AddComponent<MiniMapMarker>();
    dot.sprite = {"ui/map_dot"};
    dot.color = Rgb(0xff3030);
    dot.size = 26;
    dot.keepOnRim = true;
    return look;
}

TrafficVehicle& JoinTraffic(GameObject& root, GameObject& look) {
    const VehicleShape shape = MeasureVehicle(look);
    root.AddComponent<TrafficData>();
    auto& vehicle = root.AddComponent<TrafficVehicle>();
    vehicle.length = shape.body.Size().z;
    vehicle.width = shape.body.Size().x;
    // These colliders have a parent of their own, apart from the wheels that RigChaser makes, so
    // the two sets can be switched separately.
    vehicle.wheels = RigWheels(root.CreateChild("Traffic wheel colliders"), shape);
    vehicle.brakeLight = look.Require("brake_light");
    return vehicle;
}

/// Makes `root` a police car that drives itself, on the wheels of `look`.
VehicleController& RigChaser(GameObject& root, GameObject& look, const Content& figures) {
    VehicleController& controller = RigVehicle(root, MeasureVehicle(look));
    controller.maxSpeed = figures["maxSpeed"].Float();
    controller.maxEngineTorque = figures["torque"].Float();
    // One figure sets both stability and traction.
    controller.stabilityStrength = controller.tractionStrength = figures["handling"].Float();
    AddRoadEffects(controller);

    auto& driver = root.AddComponent<AiDriver>();
    driver.navMesh = Resources::Load<NavMesh>("city/city");
    driver.ramSpeed = figures["ramSpeed"].Float();
    driver.easeOffSeconds = figures["easeOffSeconds"].Float();
    return controller;
}

GameObject& BuildCivilian(const std::string& model) {
    GameObject& root = GameObject::Create(model);
    root.tag = "Traffic";
    GameObject& look = AddLook(root, model);
    // A civilian gets a chassis and traffic wheels but no VehicleController, so it cannot turn
    // into a chaser.
    RigChassis(root, MeasureVehicle(look));
    JoinTraffic(root, look);
    return root;
}

GameObject& BuildPatrolCar() {
    GameObject& root = GameObject::Create("Patrol car");
    root.tag = "Traffic";
    GameObject& patrolLook = AddLook(root, "police");
    GameObject& chaseLook = AddChaseLook(root);
    // The traffic side takes its size, wheels and brake light from the patrol look, the chase side
    // from the chase look.
    JoinTraffic(root, patrolLook).isPolice = true;
    VehicleController& controller = RigChaser(root, chaseLook, Tuning()["police"]);

    auto& police = root.AddComponent<PoliceCarAI>();
    police.carControllerV3 = controller;
    police.aiCarController = root.Get<AiDriver>();
    // The first wheel's parent stands for the whole set of chase wheels when they are switched.
    // front() needs a wheel to exist; MeasureVehicle supplies four.
    police.controllerWheels = controller.wheels.front()->gameObject().Parent();
    police.normalModel = patrolLook;
    police.policeModel = chaseLook;
    police.wheelNormal = patrolLook.Require("wheels");
    police.wheelPolice = chaseLook.Require("wheels");

    // The car starts as ordinary traffic, so the whole chase side is off: controller, driver,
    // wheels and look. This comes last, after the parts have been built and linked.
    controller.SetEnabled(false);
    police.aiCarController->SetEnabled(false);
    police.controllerWheels->SetActive(false);
    chaseLook.SetActive(false);
    return root;
}

GameObject& BuildChaseCar() {
    GameObject& root = GameObject::Create("Chase car");
    root.tag = "Police";
    // There is no patrol look or traffic side here, so the chase parts stay enabled and only the
    // engine is off.
    RigChaser(root, AddChaseLook(root), Tuning()["robberChase"]).SetEngineRunning(false);
    return root;
}

} // namespace

TrafficSystem& CreateTraffic() {
    GameObject& object = GameObject::Create("Traffic");
    // Switched off before the component is added, so the system is not active while its roads and
    // kinds are still being filled in.
    object.SetActive(false);
    auto& traffic = object.AddComponent<TrafficSystem>();
    traffic.roads = Resources::Load<RoadNetwork>("city/roads");
    for (const Content& kind : Tuning()["fleet"].Items()) {
        const std::string model = kind["model"].String();
        // The name is captured by value because the loop's string ends with each pass. The return
        // type must be spelled out, or the lambda would return a GameObject by value instead of a
        // reference.
        traffic.kinds.push_back(
            {Template([model]() -> GameObject& { return BuildCivilian(model); }),
             kind["count"].Int()});
    }
    // Patrol cars are not in the "fleet" list; their count sits with the police driving figures.
    traffic.kinds.push_back({Template(BuildPatrolCar), Tuning()["police"]["count"].Int()});
    return traffic;
}

Template PoliceChaseCar() {
    return Template(BuildChaseCar);
}

} // namespace scenes
