/*
 * Opens a garage visit on one first panel, keeps a single car standing on the spot, and runs the
 * new-car sequence between two dips to black. `UnlockCarCamera` and `UnlockCarDone` are a pair:
 * the first hides the car list and trades the virtual camera for the timeline, and the second
 * undoes both. Other garage code reaches the car on show through `Instance`, so `ShowCar` has to
 * run before anything that touches `car`.
 */
#include "screens/garage/GaraManager.h"

#include "Base/state/GameStateManager.h"
#include "Base/ui/UIAnim.h"
#include "city/sound/SoundControl.h"
#include "data/PlayerPreb.h"
#include "data/design/CarGameData.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "screens/common/Panel.h"
#include "screens/daily/UIDailyReward.h"
#include "screens/garage/GaraVirtualCamera.h"
#include "screens/garage/UIChooseCar.h"
#include "screens/garage/UIGaraManager.h"
#include "screens/root/UIInstance.h"

namespace {

constexpr float kFadeSeconds = 0.4f;

// An unclaimed daily reward goes before everything else, provided `ShowDaily` is still 0. After
// that a nonzero `FirstTimeTryCar` leads to the car list, and zero to the choice of a car.
UIAnim& FirstPanel() {
    const UIInstance& screens = *UIInstance::Instance;
    if (PlayerPreb::ShowDaily() == 0 && GaraManager::CheckTime())
        return PanelOf(PlayerPreb::EndFirstWeek() != 0 ? *screens.uIDailyReward
                                                       : *screens.uIDailyRewardFirstWeek);
    if (PlayerPreb::FirstTimeTryCar() != 0)
        return PanelOf(*screens.uiGara);
    return PanelOf(*screens.uIChooseCar);
}

void PlayFlash() {
    SoundControl::Instance->PlayShot(SoundControl::Instance->CameraFlash);
}

} // namespace

void GaraManager::Awake() {
    // A live instance keeps its place; one that is already being destroyed gives way to the
    // newcomer.
    if (!Instance || Instance->gameObject().IsDoomed())
        Instance = this;
}

void GaraManager::Start() {
    GameStateManager::Main();
    SoundControl::Instance->ChangeMusic();
    camGara->stack.push_back(UIInstance::Instance->uiCam);
    Reopen(FirstPanel());
}

bool GaraManager::CheckTime() {
    return UIDailyReward::IsUnclaimedToday();
}

void GaraManager::ShowCar(const CarItemData& item) {
    // The old car goes before `car` is overwritten, or two cars would stand on the spot.
    if (car)
        Destroy(*car);
    car = item.itemObject.Instantiate(carSpot->Position(), carSpot->Rotation(),
                                      &carSpot->gameObject());
    Service<VehicleRegistry>().RegisterPlayer(car->Get<VehicleController>(), false, false);
}

void GaraManager::UnlockCarCamera() {
    PanelOf(*UIInstance::Instance->uiGara).Hide();
    UIInstance::Instance->DipToBlack(kFadeSeconds, kFadeSeconds, this, [this] {
        PlayFlash();
        garaVirtualCamera->gameObject().SetActive(false);
        timeline->gameObject().SetActive(true);
        timeline->Play();
    });
}

void GaraManager::UnlockCarDone() {
    UIInstance::Instance->DipToBlack(kFadeSeconds, kFadeSeconds, this, [this] {
        PlayFlash();
        // The black layer is switched off one fade length, 0.4 seconds, after this callback runs.
        CallLater(kFadeSeconds,
                  [] { UIInstance::Instance->layerBlack->gameObject().SetActive(false); });
        garaVirtualCamera->gameObject().SetActive(true);
        timeline->gameObject().SetActive(false);
        Reopen(PanelOf(*UIInstance::Instance->uiGara));
        SoundControl::Instance->ChangeMusic();
    });
}

void GaraManager::PlayEngineSound() {
    SoundControl::Instance->ChangeSoundLoop(SoundControl::Instance->openCarEngine);
}
