/*
 * Ends a level's fly-over: stops the timeline, switches the virtual camera on for the dip to
 * black, then returns to the game UI.
 */
#include "city/missions/LevelManager.h"

#include "city/GameManager.h"
#include "platform/timeline/TimelinePlayer.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/root/UIInstance.h"

void LevelManager::CutSceneDone() {
    timeline->Stop();
    GameManager::Instance->virtualCamera->SetActive(true);
    UIInstance::Instance->DipToBlack(0.4f, 0.4f, this, [] {
        GameManager::Instance->virtualCamera->SetActive(false);
        UIGamePlayManager::Instance->OnGameUI();
    });
}
