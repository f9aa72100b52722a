/*
 * Switches the nitro look on and off through shared objects: the chase camera, the main camera,
 * the colour fringes and the HUD's speed effect. Begin starts a shake that never ends by itself,
 * so End or StopShake has to follow it.
 */
#include "city/car/NitroView.h"

#include "city/GameManager.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/PostVolume.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/UIParticles.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "screens/hud/UIGamePlayManager.h"

namespace NitroView {
namespace {

void Apply(bool burning, float minFieldOfView, float maxFieldOfView) {
    ChaseCamera& chase = *Service<VehicleRegistry>().activePlayerCamera;
    chase.minFieldOfView = minFieldOfView;
    chase.maxFieldOfView = maxFieldOfView;
    if (const auto fringes = GameManager::Instance->chromaticAberration)
        fringes->active = burning;
}

} // namespace

void Begin() {
    // Equal limits leave the chase camera no range, which pins the view at 65 degrees.
    Apply(true, 65, 65);
    TweenShakePosition(Service<VehicleRegistry>().activeMainCamera->transform(), 1, 0.03f, 10,
                       false)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
    UIGamePlayManager::Instance->speedEffect->Play();
}

void End(float minFieldOfView, float maxFieldOfView) {
    Apply(false, minFieldOfView, maxFieldOfView);
    StopShake();
    UIGamePlayManager::Instance->speedEffect->Stop();
}

void StopShake() {
    // KillAll ends every tween on the camera's transform, not just the shake.
    if (const auto camera = Service<VehicleRegistry>().activeMainCamera)
        Tween::KillAll(camera->transform());
}

} // namespace NitroView
