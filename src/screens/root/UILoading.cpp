#include "screens/root/UILoading.h"

#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/GameManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MiniMap.h"
#include "screens/hud/UIGamePlayManager.h"

void UILoading::LoadScence(const std::string& scence) {
    if (const auto hud = UIGamePlayManager::Instance) {
        hud->gameUi->gameObject().SetActive(false);
        GameManager::Instance->miniMap->gameObject().SetActive(false);
        hud->mobileDrag->SetActive(false);
    }
    gameObject().SetActive(true);
    Base::FirebaseManager::LogEvent(FirebaseEvent::SCREEN_LOADING);
    StartRoutine(LoadScenesASync(scence));
}

Routine UILoading::LoadScenesASync(std::string scence) {
    Resources::ReleaseUnused();
    const SceneLoad load = Service<SceneManager>().LoadAsync(scence);
    while (!load.IsDone())
        co_await NextFrame{};
    gameObject().SetActive(false);
}
