#include "screens/root/UIInstance.h"

#include "Base/Singleton.h"
#include "ads/units/AdmobNativeUI.h"
#include "data/PlayerPreb.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITweens.h"
#include "screens/garage/UIGaraManager.h"
#include "screens/root/EventSystemManager.h"

void UIInstance::Awake() {
    KeepFirstInstance(Instance, *this);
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
