#include "scenes/cars/PlayerCar.h"

#include "city/car/CarCustomManager.h"
#include "city/car/CustomWheel.h"
#include "platform/graphics/Model.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "platform/vehicle/RoadEffects.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleTrim.h"
#include "scenes/Sounds.h"
#include "scenes/cars/VehicleModel.h"

namespace scenes {
namespace {

CustomWheel& AddCustomWheel(GameObject& hub) {
    auto& wheel = hub.AddComponent<CustomWheel>();
    wheel.dishBrake = hub.Require("disc").Get<MeshRenderer>();
    wheel.brake = hub.Require("caliper").Get<MeshRenderer>();
    wheel.tire = hub.Require("tire").Get<MeshRenderer>();
    wheel.rim = hub.Require("rim").Get<MeshRenderer>();
    wheel.rimMesh = *wheel.rim;
    wheel.brake->gameObject().AddComponent<BrakeCaliper>();
    return wheel;
}

CarCustomManager& AddLook(GameObject& car, const VehicleShape& shape, int id) {
    auto& look = car.AddComponent<CarCustomManager>();
    look.id = id;
    look.bodyMesh = car.Require("body").Get<MeshRenderer>();
    for (GameObject* hub : shape.wheels)
        look.wheels.push_back(AddCustomWheel(*hub));
    return look;
}

GameObject& BuildPlayerCar(const std::string& path) {
    GameObject& car = Resources::Load<Model>(path)->Instantiate();
    car.tag = "Player";
    const Content& extras = car.Require("body").Get<ModelPart>().Node().extras;
    const VehicleShape shape = MeasureVehicle(car);
    VehicleController& controller = RigVehicle(car, shape);
    DressVehicle(car);
    AddVehicleSounds(controller, extras["enginePitch"].Float());

    const Ref<CarCustomManager> look = AddLook(car, shape, extras["id"].Int());
    AddRoadEffects(controller).smokeColor = [look] { return look->smokecolor; };
    return car;
}

} // namespace

void RegisterPlayerCars() {
    Service<TemplateLibrary>().Register("cars/car_", BuildPlayerCar);
}

} // namespace scenes
