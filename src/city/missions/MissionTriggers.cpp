/*
 * Moves a mission along when the player's car enters a trigger; each handler ignores other
 * colliders. A time-trial checkpoint scores, switches on its successor and then itself off, while
 * the remaining triggers hide a gate or open the win screen.
 */
#include "city/missions/MissionTriggers.h"

#include "city/GameManager.h"
#include "city/Player.h"
#include "city/missions/LevelManager.h"
#include "city/missions/MissionManager.h"
#include "city/missions/UIRadaMission.h"
#include "platform/physics/Collider.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/results/UIWinTalk.h"
#include "screens/root/UIInstance.h"

void ShipPoint::OnTriggerEnter(Collider& other) {
    if (!Player::Is(other))
        return;
    LevelManager& level = *GameManager::Instance->missionCheckPointManager->levelManager;
    std::erase(level.shipPos, Ref<Transform>(transform()));
    // Plus() reads the HUD speed at the moment it is called, so the score counts how fast this
    // checkpoint was taken.
    UIGamePlayManager::Instance->uiRadaMission->Plus();
    level.NextStop().gameObject().SetActive(true);
    gameObject().SetActive(false);
}

void EndShipPoint::OnTriggerEnter(Collider& other) {
    if (Player::Is(other))
        UIInstance::Instance->uiWin->Init();
}

void ZigZagPoint::OnTriggerEnter(Collider& other) {
    if (Player::Is(other))
        gameObject().SetActive(false);
}

void MegaRampFinnishPoint::OnTriggerEnter(Collider& other) {
    if (Player::Is(other))
        StartRoutine(Win());
}

Routine MegaRampFinnishPoint::Win() {
    UIGamePlayManager::Instance->vitrualCamera->SetActive(true);
    UIInstance::Instance->uiWin->Init();
    co_await WaitSeconds{1};
}
