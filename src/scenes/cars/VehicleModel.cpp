/*
 * Turns the named nodes of a baked vehicle model into what the rig and the effects need, for
 * player cars and traffic alike. MeasureVehicle and DressVehicle work on the bare instance, while
 * AddRoadEffects needs the controller, and so the wheels, that rigging produces.
 */
#include "scenes/cars/VehicleModel.h"

#include "platform/graphics/Model.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SkidMarks.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/RoadEffects.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleTrim.h"
#include "platform/vehicle/WheelCollider.h"

namespace scenes {

VehicleShape MeasureVehicle(GameObject& model) {
    const Content& extras = model.Require("body").Get<ModelPart>().Node().extras;
    VehicleShape shape{.body = {extras["hullMin"].AsVec3(), extras["hullMax"].AsVec3()},
                       .mass = extras["mass"].Float(),
                       .wheelRadius = extras["wheelRadius"].Float()};
    // The order fixes the wheel indices for callers. The shape holds plain pointers into the
    // instance, so it must not outlive the model.
    for (const char* wheel : {"wheel_fl", "wheel_fr", "wheel_rl", "wheel_rr"})
        shape.wheels.push_back(&model.Require(wheel));
    return shape;
}

void DressVehicle(GameObject& model, bool flashing) {
    model.Require("brake_light").SetActive(false);
    model.Require("contact_shadow").AddComponent<ContactShadow>();
    const std::vector<GameObject*> lamps = NumberedNodes(model, "beacon_");
    // Lamps go dark whether or not they will flash; a model without beacon_0 gives an empty list
    // and is left alone.
    for (GameObject* lamp : lamps)
        lamp->SetActive(false);
    if (flashing)
        model.Require("body").AddComponent<Beacons>().lamps.assign(lamps.begin(), lamps.end());
}

RoadEffects& AddRoadEffects(VehicleController& vehicle) {
    GameObject& root = vehicle.gameObject();
    auto& effects = root.AddComponent<RoadEffects>();
    effects.marks = root.CreateChild("Skid marks").AddComponent<SkidMarks>();
    effects.sparks = root.CreateChild("Sparks").AddComponent<ParticleSystem>("sparks");
    for (const Ref<WheelCollider>& wheel : vehicle.wheels) {
        // This reference may not survive the next emplace_back, so it is used only within this
        // pass.
        RoadEffects::Tyre& tyre = effects.tyres.emplace_back(RoadEffects::Tyre{wheel});
        // Steered wheels keep their entry but have no smoke set.
        if (wheel->steers)
            continue;
        // The offset grows with the wheel: a radius of 0.35 puts the smoke 0.105 below and 0.21
        // behind the wheel's origin.
        GameObject& smoke = wheel->gameObject().CreateChild("Tyre smoke");
        // Any lower, and the road would cut the puffs off along a straight line.
        smoke.transform().SetLocalPosition(Vec3(0, -0.3f, -0.6f) * wheel->radius);
        tyre.smoke = smoke.AddComponent<ParticleSystem>("tyre_smoke");
        tyre.smoke->playOnEnable = true;
        // The effect runs from the start at rate zero, so puffs appear only once the scale is
        // raised.
        tyre.smoke->rateScale = 0;
    }
    return effects;
}

std::vector<GameObject*> NumberedNodes(GameObject& model, const std::string& prefix) {
    std::vector<GameObject*> nodes;
    // The count so far is the next number to look for, so a gap ends the search: nodes 0, 1 and 3
    // give two entries.
    while (GameObject* node = model.Find(prefix + std::to_string(nodes.size())))
        nodes.push_back(node);
    return nodes;
}

} // namespace scenes
