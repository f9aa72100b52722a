/*
 * Shows a medium rectangle on a full-screen panel that can be closed after a countdown.
 * CheckToShow stores the request and starts Show, which fades the panel in, loads the view if need
 * be and starts the countdown. Its end brings up the button that calls Close, and Close gives the
 * answer. The countdown and the closing fade run in real time, as the game is paused by then.
 */
#include "ads/units/AdmobMrecInter.h"

#include "ads/AdsManager.h"
#include "ads/Callbacks.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"

#include <cmath>

using namespace Base::Ads;

namespace {
constexpr auto kLoading = "AD is loading...";
constexpr auto kThanks = "Thanks for watching";
} // namespace

void AdmobMrecInter::Start() {
    content->gameObject().SetActive(false);
    closeButton->gameObject().SetActive(false);
    closeButton->onClick.Add(this, &AdmobMrecInter::Close);
}

void AdmobMrecInter::CheckToShow(AdResult onSuccess, const std::string& placement,
                                 const std::string& item, int timeClose) {
    placementName = placement;
    itemName = item;
    timeEnableClose = timeClose;
    timeEnableCloseStatus->SetText(kLoading);
    closeButton->gameObject().SetActive(false);
    onShowSuccess = std::move(onSuccess);
    StartRoutine(Show());
}

Routine AdmobMrecInter::Show() {
    Tween::KillAll(content);
    content->alpha = 0;
    content->gameObject().SetActive(true);
    TweenFade(*content, 1, 0.25f).SetRealTime();

    // The load's answer is not looked at: after a failure or a time-out of 5 seconds the countdown
    // still runs and brings up the button.
    if (isCanShowAd())
        co_await WaitSeconds{0.25f};
    else
        co_await IELoadAd();
    ShowAdAndCountdownToClose();
    SetStatus(AdEvent::Show);
    AdsManager::PauseApp(true);
}

void AdmobMrecInter::ShowAdAndCountdownToClose() {
    timeEnableCloseStatus->SetText(kLoading);
    ShowAd();
    m_countedDown = false;

    const auto seconds = static_cast<float>(timeEnableClose);
    Tween::KillAll(this);
    Tween::Run(this, seconds,
               [this, seconds](float progress) {
                   // With 5 seconds, half way through gives ceil(2.5) = 3 seconds remaining; at
                   // 0.9 the result is 1, and values under 2 show the thanks.
                   const auto left = static_cast<int>(std::ceil(seconds * (1 - progress)));
                   timeEnableCloseStatus->SetText(
                       left < 2 ? kThanks : std::to_string(left) + " seconds remaining");
               })
        .SetEase(Ease::Linear)
        .SetRealTime()
        .OnComplete(this, [this] {
            m_countedDown = true;
            SetStatus(AdEvent::ShowSuccess);
            closeButton->gameObject().SetActive(true);
        });
}

void AdmobMrecInter::Close() {
    HideAd();
    // Ends a countdown still running, so it cannot bring up the button during the fade.
    Tween::KillAll(this);
    Tween::KillAll(content);
    TweenFade(*content, 0, 0.125f).SetRealTime().OnComplete(this, [this] {
        AdsManager::PauseApp(false);
        AnswerAndForget(onShowSuccess, m_countedDown ? AdEvent::ShowSuccess : AdEvent::Close,
                        adType);
        content->gameObject().SetActive(false);
    });
}
