/*
 * Counts down on the panel from the moment it is enabled, then requests an interstitial, starts
 * the city's count time through GameManager and hides the panel. Disabling the panel earlier stops
 * the countdown, so that no ad is requested.
 */
#include "screens/offers/UIShowInterInCity.h"

#include "Base/ui/UIAnim.h"
#include "ads/AdTypes.h"
#include "ads/AdsManager.h"
#include "city/GameManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "screens/common/Panel.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/offers/UICormercialGift.h"

using namespace Base::Ads;

void UIShowInterInCity::OnEnable() {
    countDown = StartRoutine(CountTime());
}

void UIShowInterInCity::OnDisable() {
    countDown.Stop();
    Tween::KillAll(fill);
}

Routine UIShowInterInCity::CountTime() {
    constexpr int kSeconds = 5;
    fill->fillAmount = 1;
    // Zero is shown for a second too, so the ad comes about six seconds after the panel, not five.
    // The first pass tweens to 5/5, so the bar starts to shrink only on the second.
    for (int left = kSeconds; left >= 0; --left) {
        TweenFill(*fill, static_cast<float>(left) / kSeconds, 1).SetEase(Ease::Linear);
        txtTime->SetText(std::to_string(left));
        co_await oneSecondtime;
    }
    BeginBreak();
}

void UIShowInterInCity::BeginBreak() {
    const auto onAnswer = [gift = UIGamePlayManager::Instance->uICormercialGift](AdEvent event,
                                                                                 AdType) {
        if (event == AdEvent::ShowSuccess && gift)
            gift->Init();
    };
    AdsManager::ShowInterstitial(onAnswer, "INTER_IN_CITY", "default", false);
    GameManager::Instance->StartCountTime();
    PanelOf(*this).Hide();
}
