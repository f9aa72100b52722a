/*
 * Allows several touches at once, starts loading the city through the loading screen and sets the
 * Play state.
 */
#include "city/Load.h"

#include "Base/state/GameStateManager.h"
#include "data/PlayerPreb.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "screens/root/UIInstance.h"
#include "screens/root/UILoading.h"

void Load::Start() {
    Service<Input>().multiTouchEnabled = true;
    UIInstance::Instance->uiLoading->LoadScence(UILoading::kCity);
    GameStateManager::Play();
    // The flag lets only the first pass store the start time; while it stays 1, later starts leave
    // that time alone.
    if (PlayerPreb::StartCountTimeDailyGoal() == 0) {
        PlayerPreb::SetTimeDailyGoal(Calendar::Now().ToText());
        PlayerPreb::SetStartCountTimeDailyGoal(1);
    }
}
