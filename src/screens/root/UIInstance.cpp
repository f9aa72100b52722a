#include "screens/root/UIInstance.h"

#include "Base/Singleton.h"
#include "Base/ui/UIAnim.h"
#include "ads/units/AdmobNativeUI.h"
#include "data/PlayerPreb.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITweens.h"
#include "screens/garage/UIGaraManager.h"
#include "screens/root/EventSystemManager.h"

#include <algorithm>

void UIInstance::Awake() {
    if (KeepFirstInstance(Instance, *this))
        Service<SceneManager>().onUnloading.Add(this, &UIInstance::CloseScreens);
}

void UIInstance::OnEnable() {
    if (uiGara)
        uiGara->gameObject().SetActive(true);
}

void UIInstance::Start() {
    // On the first launch the opening cut scene brings the ad in when it is over.
    if (PlayerPreb::FirstTimeOpenGame() != 0)
        ShowNativeAd();
}

void UIInstance::ShowNativeAd() {
    // It removes itself for a player who is to see no ads.
    if (!nativeAds)
        return;
    nativeAds->gameObject().SetActive(true);
    nativeAds->LoadAd();
}

void UIInstance::CloseScreens() {
    const auto panels = gameObject().GetComponentsInChildren<UIAnim>();
    const bool anyOpen = std::ranges::any_of(panels, &UIAnim::isOpen);
    // A parent's end starts its children's hides, and the end of a hide may open the next screen,
    // so it goes round until none is open; once per panel is the most that can take.
    for (size_t round = 0; round <= panels.size() && std::ranges::any_of(panels, &UIAnim::isOpen);
         ++round)
        for (UIAnim* panel : panels)
            panel->Close();
    // The city's overlays stop time while they are up, and only their own ways out start it again.
    if (anyOpen && Time::Scale() == 0)
        Time::SetScale(1);
}

void UIInstance::BtnDelay() {
    StartRoutine(Delay());
}

Routine UIInstance::Delay() {
    EventSystemManager::Instance->eventSystem->SetEnabled(false);
    co_await waitTime;
    EventSystemManager::Instance->eventSystem->SetEnabled(true);
}

void UIInstance::DipToBlack(float outSeconds, float inSeconds, Ref<Object> owner,
                            std::function<void()> atBlack) {
    layerBlack->gameObject().SetActive(true);
    TweenFade(*layerBlack, 1, outSeconds).OnComplete(this, [=, this] {
        TweenFade(*layerBlack, 0, inSeconds);
        if (owner && atBlack)
            atBlack();
    });
}
