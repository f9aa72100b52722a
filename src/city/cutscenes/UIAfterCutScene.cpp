/*
 * Shows the dialogue card after a cut scene and leads back to play. Init picks the camera,
 * portrait, text and layout by scene type. Click locks the button, switches the timeline off and
 * starts a dip to black that hands over to ResumePlay, which clears away what the scene set up.
 * The type given to Init has to match the city's cutSceneType, since Click finds its button by the
 * latter.
 */
#include "city/cutscenes/UIAfterCutScene.h"

#include "city/GameManager.h"
#include "city/missions/MissionBankManager.h"
#include "city/missions/UIStartMission.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/root/UIInstance.h"

void UIAfterCutScene::Init(CutSceneType type) {
    const UIGamePlayManager& hud = *UIGamePlayManager::Instance;
    switch (type) {
    case CutSceneType::Dock:
        hud.dockCam->SetActive(true);
        Say(newArenaAvatar, "OKANDRA",
            "Here you can enjoy full-throttle <b><color=yellow>speed</color></b> and perform "
            "<b><color=yellow>acrobatics</color></b> with <b><color=yellow>sports "
            "cars!</color></b>");
        break;
    case CutSceneType::DemoCarFirstOpen:
        hud.vitrualCamera->SetActive(true);
        Say(storyAvatar, "DESSANE",
            "Hi, I am your sponsor. Welcome to my organization. The first time I will let your "
            "<color=yellow>try the best car</color> we have. <color=yellow>The SVJ</color>, LET'S "
            "DRIFT!!!");
        break;
    case CutSceneType::PoliceWanted:
        hud.policeCam->SetActive(true);
        Say(policeAvatar, "TAMSARIN",
            "Stop this <color=red><b>MADNESS!</b></color> No one can't mess up in my city. Even "
            "him!!");
        break;
    }
    // The card is reused, and the last Click left this button disabled.
    ContinueButton(type).interactable = true;
    newArena->SetActive(type == CutSceneType::Dock);
    story->SetActive(type != CutSceneType::Dock);
    gameObject().SetActive(true);
}

void UIAfterCutScene::Say(const Asset<Sprite>& portrait, const char* speaker, const char* message) {
    avatar->SetSprite(portrait);
    txtName->SetText(speaker);
    txtMess->SetText(message);
}

// Splits the types into dock and story just as Init does for the layouts, so it finds the button
// on the layout that is showing.
Button& UIAfterCutScene::ContinueButton(CutSceneType type) const {
    const GameObject& layout = type == CutSceneType::Dock ? *newArena : *story;
    return *Ref<Button>(layout.GetComponentInChildren<Button>());
}

void UIAfterCutScene::Click() {
    GameManager& city = *GameManager::Instance;
    // A second tap during the dip would start another one and run ResumePlay twice.
    ContinueButton(city.cutSceneType).interactable = false;
    city.timeline->gameObject().SetActive(false);
    // Takes over once the timeline is off, until ResumePlay switches it off again.
    city.virtualCamera->SetActive(true);
    UIInstance::Instance->DipToBlack(2.1f, 0.2f, this, [this] { ResumePlay(); });
}

void UIAfterCutScene::ResumePlay() {
    GameManager& city = *GameManager::Instance;
    UIGamePlayManager& hud = *UIGamePlayManager::Instance;
    // Only after the police scene: the dock's may play in the middle of a chase.
    if (city.policeCutsceneInstance) {
        Destroy(*city.policeCutsceneInstance);
        city.missionBankManager->ShowAiCars(true);
        hud.uIStartMission->gameObject().SetActive(true);
    }
    // Switching the hold off runs its OnDisable, which returns control of the car if the hold took
    // it and restarts the engines it stalled.
    city.cutSceneHold->SetActive(false);
    hud.dockCam->SetActive(false);
    hud.policeCam->SetActive(false);
    hud.OnGameUI();
    hud.StartCountDownShowCall();
    city.virtualCamera->SetActive(false);
    UIInstance::Instance->ShowNativeAd();
    gameObject().SetActive(false);
}
