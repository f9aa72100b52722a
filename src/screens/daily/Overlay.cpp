/*
 * Leaves an overlay by the game state: to the list in GameState::Main, otherwise to the HUD with
 * time running at normal speed.
 */
#include "screens/daily/Overlay.h"

#include "Base/state/GameStateManager.h"
#include "platform/scene/Time.h"
#include "screens/garage/Garage.h"
#include "screens/hud/UIGamePlayManager.h"

namespace Overlay {

bool IsInGarage() {
    return GameStateManager::CurrentState() == GameState::Main;
}

void Leave() {
    if (IsInGarage()) {
        Garage::ReturnToList();
        return;
    }
    Time::SetScale(1);
    UIGamePlayManager::Instance->OnGameUI();
}

} // namespace Overlay
