/*
 * Leads both a trigger entry and a solid hit by the player's car to `Impact`, which opens the lose
 * screen in a mission and reloads the city in free driving.
 */
#include "city/zones/DeathZone.h"

#include "Base/state/GameStateManager.h"
#include "city/Player.h"
#include "platform/physics/Collision.h"
#include "screens/results/UILose.h"
#include "screens/root/UIInstance.h"
#include "screens/root/UILoading.h"

void DeathZone::Impact() {
    if (!UIInstance::IsFreeCity()) {
        UIInstance::Instance->uiLose->Init(LoseReason::DeadZone);
        return;
    }
    UIInstance::Instance->uiLoading->LoadScence(UILoading::kCity);
    GameStateManager::Revice(true);
}

void DeathZone::OnCollisionEnter(const Collision& collision) {
    // `PlayerZone` filters trigger events only, so a solid hit needs its own test, or anything
    // that touched the zone would count.
    if (Player::Is(collision.gameObject))
        Impact();
}
