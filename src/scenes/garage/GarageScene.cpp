/*
 * Builds the garage's 3D side: the showroom model, the cameras, the sequence for a new car and the
 * effects around the car. BuildGarageScene creates the GaraManager and fills its fields step by
 * step, and the car's spot in the model is the point that cameras and effects refer to. The
 * cameras frame the car inside rectangles of the car list, so UIInstance and its uiGara must exist
 * before this runs.
 */
#include "scenes/garage/GarageScene.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Model.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/ModelColliders.h"
#include "platform/timeline/Animator.h"
#include "platform/timeline/CameraBrain.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/timeline/VirtualCamera.h"
#include "scenes/garage/GarageWidgets.h"
#include "screens/garage/GaraManager.h"
#include "screens/garage/GaraVirtualCamera.h"
#include "screens/garage/ShowroomView.h"
#include "screens/garage/SmokePreview.h"
#include "screens/garage/UIGaraManager.h"
#include "screens/root/UIInstance.h"

namespace scenes {
namespace {

// The preset's name also becomes the name of the child object. Without a position the effect sits
// at the parent's origin.
ParticleSystem& AddEffect(GameObject& parent, const std::string& preset, Vec3 position = {}) {
    GameObject& object = parent.CreateChild(preset);
    object.transform().SetLocalPosition(position);
    return object.AddComponent<ParticleSystem>(preset);
}

GaraVirtualCamera& CreateCameraRig(Transform& carSpot) {
    GameObject& object = GameObject::Create("Garage Cameras");
    auto& rig = object.AddComponent<GaraVirtualCamera>();
    rig.animator = object.AddComponent<Animator>();
    rig.animator->defaultState = GaraVirtualCamera::StateName(CameraType::Car);

    const Content tuning = Resources::Table("tuning/garage_views");
    const GameObject& list = UIInstance::Instance->uiGara->gameObject();
    using enum CameraType;
    for (const CameraType type : {Car, Wheel, DishBrake, FreeLook, Skin}) {
        // One name ties together the camera's object, its entry in the tuning table and its
        // animator state, so a renamed state needs its tuning entry renamed too.
        const std::string state = GaraVirtualCamera::StateName(type);
        GameObject& eye = object.CreateChild(state + " Camera");
        auto& view = eye.AddComponent<ShowroomView>();
        view.camera = eye.AddComponent<VirtualCamera>();
        view.camera->lookAt = carSpot;
        // The free look has a stage of its own, with even margins, because the board and the
        // actions do not need to be kept clear in that mode.
        view.frame = list.Require(type == FreeLook ? garage::kFreeStage : garage::kStage)
                         .Get<RectTransform>();
        view.Read(tuning[state]);
        rig.animator->AddCameraState(state, *view.camera);
        if (type == FreeLook)
            rig.freeLook = view;
    }
    return rig;
}

TimelinePlayer& CreateNewCarSequence(GaraManager& garage) {
    GameObject& object = GameObject::Create("New Car Sequence");
    // Switched off before the player is added, so the sequence waits until the object is
    // activated.
    object.SetActive(false);
    auto& timeline = object.AddComponent<TimelinePlayer>();
    timeline.asset = Resources::Load<TimelineAsset>("data/timelines/new_car");
    timeline.holdLastShot = true;
    timeline.Bind("spot", garage.carSpot->gameObject());

    GameObject& party = object.CreateChild("party");
    // The confetti plays on enable, so keeping its parent inactive holds it back until `party` is
    // switched on.
    party.SetActive(false);
    for (const float side : {-2.6f, 2.6f}) {
        ParticleSystem& confetti = AddEffect(party, "confetti", {side, 0.2f, -0.5f});
        confetti.scale = 0.55f;
        confetti.playOnEnable = true;
    }
    // Signals other than "engine" pass without effect here.
    timeline.onSignal.Add(garage, [&garage](const std::string& signal) {
        if (signal == "engine")
            garage.PlayEngineSound();
    });
    timeline.onEnd.Add(garage, &GaraManager::UnlockCarDone);
    return timeline;
}

} // namespace

void BuildGarageScene() {
    GameObject& showroom = Resources::Load<Model>("garage/showroom")->Instantiate();
    AddModelColliders(showroom);
    GameObject& spot = showroom.Require("car_spot");

    auto& garage = GameObject::Create("GaraManager").AddComponent<GaraManager>();
    garage.camGara = CameraBrain::CreateRig();
    garage.camGara->environment = Environment::Named("showroom");
    // carSpot has to be set before CreateNewCarSequence, which reads it to bind the timeline's
    // "spot".
    garage.carSpot = spot.transform();
    garage.garaVirtualCamera = CreateCameraRig(spot.transform());
    garage.timeline = CreateNewCarSequence(garage);
    garage.upgradeFx = AddEffect(spot, "upgrade");
    garage.healFx = AddEffect(spot, "heal");

    auto& preview = spot.AddComponent<SmokePreview>();
    preview.smoke = AddEffect(spot, "tyre_smoke");
}

} // namespace scenes
