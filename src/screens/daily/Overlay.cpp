#include "screens/daily/Overlay.h"

#include "Base/state/GameStateManager.h"
#include "platform/scene/Time.h"
#include "screens/common/Panel.h"
#include "screens/garage/UIGaraManager.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/root/UIInstance.h"

namespace Overlay {

bool IsInGarage() {
    return GameStateManager::CurrentState() == GameState::Main;
}

void Leave() {
    if (IsInGarage()) {
        Reopen(PanelOf(*UIInstance::Instance->uiGara));
        UIInstance::Instance->BtnDelay(); // The list's own Back, in the same place, drives out.
        return;
    }
    Time::SetScale(1);
    UIGamePlayManager::Instance->OnGameUI();
}

} // namespace Overlay
