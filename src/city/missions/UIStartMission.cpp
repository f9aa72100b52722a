/*
 * Plays the countdown with delayed tweens and hands the car to the player when the last picture
 * has faded. OnEnable() sets up the four slides together and their delays put them in order. GO's
 * fade calls StartGame(), which wakes the mission and switches the countdown off.
 */
#include "city/missions/UIStartMission.h"

#include "city/GameManager.h"
#include "city/Player.h"
#include "city/missions/MissionBankManager.h"
#include "city/missions/MissionManager.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UITweens.h"
#include "platform/vehicle/VehicleController.h"
#include "screens/hud/UICopChase.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/results/MissionResult.h"
#include "screens/root/UIInstance.h"

void UIStartMission::OnEnable() {
    UIGamePlayManager::Instance->btnReSpawn->SetActive(false);
    SlideIn(*img3, 3, 1614, 100);
    SlideIn(*img2, 2, 1614, 100);
    SlideIn(*img1, 1, 1614, 100);
    SlideIn(*imgGO, 0, 1730, 200);
}

// The delay is 3 - count seconds: picture 3 slides in at once, GO after 3 seconds. With 0.2 to
// slide and 0.8 to fade, StartGame() comes 4 seconds after OnEnable().
void UIStartMission::SlideIn(RectTransform& picture, int count, float fromX, float toX) {
    const Ref<Graphic> graphic = picture.gameObject().Get<Graphic>();
    picture.anchoredPosition = {fromX, 0};
    graphic->color = kWhite;
    TweenAnchoredX(picture, toX, 0.2f)
        .SetDelay(static_cast<float>(3 - count))
        .OnStart(this, [this, count] { onCount.Raise(count); })
        .OnComplete(this, [this, graphic, count] {
            Tween fade = TweenFade(*graphic, 0, 0.8f);
            if (count == 0)
                fade.OnComplete(this, [this] { StartGame(); });
        });
}

// Slides run on the picture and fades on its graphic, so both are killed; a leftover GO fade could
// start the game after the countdown was switched off.
void UIStartMission::OnDisable() {
    for (const auto& picture : {img3, img2, img1, imgGO}) {
        Tween::KillAll(picture);
        Tween::KillAll(picture->gameObject().Get<Graphic>());
    }
}

void UIStartMission::StartGame() {
    GameManager& city = *GameManager::Instance;
    UIGamePlayManager& hud = *UIGamePlayManager::Instance;
    const MissionType kind = UIInstance::Instance->currentMission;

    // A car that was brought here wrecked may already have lost.
    if (!MissionResult::IsShown()) {
        if (kind != MissionType::RopeBank && kind != MissionType::MegaRamp)
            city.trafficComponent->gameObject().SetActive(true);
        // MegaRamp gets neither traffic nor a clock here; RopeBank gets the clock but no traffic.
        if (const auto mission = city.CurrentMission(); mission && kind != MissionType::MegaRamp)
            mission->StartCountTime();
        if (kind == MissionType::RopeBank) {
            city.missionBankManager->StartAiCar();
            hud.uiCopChase->Init(UIFeeling::CopChase);
        }
    }

    // This part runs after an early loss too, and leaves a broken car without controls.
    Player::Vehicle()->SetControllable(!city.isCarBreak);
    hud.btnReSpawn->SetActive(true);
    hud.btnPause->SetActive(true);
    gameObject().SetActive(false);
}
