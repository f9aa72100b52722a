/*
 * Switches between two screen-edge glows, of which a chase takes precedence by hiding the
 * low-health one. The chase lights are driven by a routine and the low-health pulse by tweens that
 * restart each other, so Done has to stop each in its own way.
 */
#include "screens/hud/UICopChase.h"

#include "city/police/WantedStars.h"
#include "city/sound/SoundControl.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UITweens.h"
#include "screens/root/UIInstance.h"

void UICopChase::Init(UIFeeling feeling) {
    if (feeling == UIFeeling::CopChase) {
        copeChase->SetActive(true);
        lowHp->gameObject().SetActive(false);
        // A routine left from an earlier call would go on flipping the lights alongside the new
        // one.
        lightEffct.Stop();
        lightEffct = StartRoutine(LightEffect());
        SoundControl::Instance->PoliceChaseSound();
    } else if (feeling == UIFeeling::LowHP && UIInstance::IsFreeCity() && WantedStars::IsAtMost() &&
               !lowHp->gameObject().IsActiveSelf()) {
        lowHp->alpha = 1;
        copeChase->SetActive(false);
        lowHp->gameObject().SetActive(true);
        Pulse();
    }
}

void UICopChase::Done(UIFeeling feeling) {
    if (feeling == UIFeeling::CopChase) {
        lightEffct.Stop();
        copeChase->SetActive(false);
    } else if (feeling == UIFeeling::LowHP) {
        lowHp->gameObject().SetActive(false);
        Tween::KillAll(lowHp);
    }
}

Routine UICopChase::LightEffect() {
    // Waits before each swap, so the sides keep their state for the first 0.3 seconds. It loops
    // until the handle is stopped.
    for (bool onRight = true;; onRight = !onRight) {
        co_await secondtime;
        right->SetActive(onRight);
        left->SetActive(!onRight);
    }
}

// One round takes 1.5 seconds: half fading out, half waiting, half fading in. It runs in game
// time.
void UICopChase::Pulse() {
    TweenFade(*lowHp, 0, 0.5f).OnComplete(this, [this] {
        TweenFade(*lowHp, 1, 0.5f).SetDelay(0.5f).OnComplete(this, [this] { Pulse(); });
    });
}
