/*
 * Fits a car instance with child objects and components and hands back references for the caller
 * to wire up. Positions come from named nodes or from the bounds of the car's meshes, and the
 * arrow and camera figures from the table "tuning/player_car". The results stay owned by the car's
 * object tree.
 */
#include "scenes/cars/CarEquipment.h"

#include "platform/graphics/Model.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/timeline/Animator.h"
#include "platform/timeline/VirtualCamera.h"
#include "platform/vehicle/VehicleDamage.h"
#include "scenes/cars/VehicleModel.h"

namespace scenes {
namespace {

Content Tuning() {
    return Resources::Table("tuning/player_car");
}

// In the mesh's own space, without the node's transform. The glass and body figures serve as
// positions under the car, which holds only while those nodes have no offset, turn or scale.
const Bounds& MeshBounds(GameObject& part) {
    return part.Get<MeshRenderer>().mesh->LocalBounds();
}

} // namespace

ParticleSystem& AddEffect(GameObject& parent, const std::string& preset) {
    return parent.CreateChild(preset + " effect").AddComponent<ParticleSystem>(preset);
}

std::vector<Ref<ParticleSystem>> AddNitroFlames(GameObject& car) {
    std::vector<Ref<ParticleSystem>> flames;
    for (GameObject* exhaust : NumberedNodes(car, "exhaust_"))
        flames.push_back(AddEffect(*exhaust, "nitro"));
    // NumberedNodes stops at the first missing number, so a model whose exhausts start at
    // exhaust_1 fails here too.
    if (flames.empty())
        throw ContentError(car.name + ": has no node exhaust_0");
    return flames;
}

std::vector<Ref<ParticleSystem>> AddGlassBursts(GameObject& car) {
    const Bounds& glass = MeshBounds(car.Require("glass"));
    std::vector<Ref<ParticleSystem>> bursts;
    // A quarter of the glass's length either way from its centre: glass 2 long and centred at z
    // 0.1 gives bursts at z 0.6 and -0.4.
    for (const float along : {0.25f, -0.25f}) {
        bursts.push_back(AddEffect(car, "glass"));
        bursts.back()->transform().SetLocalPosition(glass.Center() +
                                                    kForward * glass.Size().z * along);
    }
    return bursts;
}

std::vector<Ref<DetachablePart>> AddLoosePanels(GameObject& car) {
    std::vector<Ref<DetachablePart>> panels;
    for (const char* name : {"front_bumper", "rear_bumper", "bonnet"}) {
        GameObject& object = car.Require(name);
        auto& panel = object.AddComponent<DetachablePart>();
        panel.center = MeshBounds(object).Center();
        panel.size = MeshBounds(object).Size();
        panels.push_back(panel);
    }
    return panels;
}

GameObject& AddArrowModel(GameObject& car) {
    const float roof = MeshBounds(car.Require("body")).max.y;
    GameObject& arrow = Resources::Load<Model>("cars/direction_arrow")->Instantiate(&car);
    arrow.transform().SetLocalPosition(kUp * (roof + Tuning()["arrowHeight"].Float()));
    arrow.SetActive(false);
    return arrow;
}

Animator& AddWinCamera(GameObject& car) {
    const Content tuning = Tuning()["winCamera"];
    GameObject& rig = car.CreateChild("Win camera");
    auto& view = rig.CreateChild("View").AddComponent<VirtualCamera>();
    view.blendSeconds = tuning["blendSeconds"].Float();
    // The animator sits on the rig and the camera on its child, so switching the rig switches
    // both.
    auto& animator = rig.AddComponent<Animator>();
    animator.AddCameraState("CamWin", view, CameraShot::Read(tuning["shot"]));
    rig.SetActive(false);
    return animator;
}

} // namespace scenes
