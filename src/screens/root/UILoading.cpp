#include "screens/root/UILoading.h"

#include "Base/ui/UIAnim.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/GameManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MiniMap.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/root/UIInstance.h"

#include <algorithm>

namespace {

/// Brings every hide still playing on the lasting screens to its end, as a second Hide would. A
/// screen of the old scene would otherwise go on fading over the new one, covering what the player
/// is meant to tap there. A parent's end starts its children's hides, so it goes round until none
/// is left; once per panel is the most that can take.
void FinishHides(const GameObject& root) {
    const auto panels = root.GetComponentsInChildren<UIAnim>();
    for (size_t round = 0; round < panels.size() && std::ranges::any_of(panels, &UIAnim::isHiding);
         ++round)
        for (UIAnim* panel : panels)
            panel->FinishHide();
}

} // namespace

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
    if (UIInstance::Instance)
        FinishHides(UIInstance::Instance->gameObject());
    gameObject().SetActive(false);
}
