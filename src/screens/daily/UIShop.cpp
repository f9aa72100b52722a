/*
 * Draws the track from the stored count of steps and starts it again when the cycle is over. With
 * steps taken, Process moves the bar and then marks two steps; with none, DrawUntouched sets the
 * whole track at once.
 */
#include "screens/daily/UIShop.h"

#include "data/PlayerPreb.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "screens/daily/ChildShop.h"
#include "screens/daily/Countdown.h"
#include "screens/daily/Overlay.h"

#include <algorithm>

namespace {

constexpr double kCycleSeconds = 24 * Countdown::kHour;
constexpr float kFillSeconds = 0.3f;

} // namespace

int UIShop::StepsTaken() {
    return std::clamp(PlayerPreb::ShopReward(), 0, kStepCount);
}

void UIShop::Awake() {
    // Saved before a countdown can overwrite it, so DrawUntouched can put it back.
    m_idleText = txtTime->text();
}

void UIShop::OnEnable() {
    // The time comes first, so that a cycle that has run out is never drawn.
    if (StepsTaken() > 0)
        CheckTime();
    Process();
}

void UIShop::OnDisable() {
    Tween::KillAll(fill);
}

void UIShop::Process() {
    const int taken = StepsTaken();
    if (taken == 0) {
        DrawUntouched();
        return;
    }
    Tween::KillAll(fill);
    // With three steps taken the bar runs to number[2], 0.39; then step 2 turns done and step 3
    // ready. After the seventh step there is no next one to ready.
    TweenFill(*fill, number[taken - 1], kFillSeconds)
        .SetEase(Ease::Linear)
        .SetRealTime()
        .OnComplete(this, [this, taken] {
            childShops[taken - 1]->RewardDone();
            if (taken < kStepCount)
                childShops[taken]->RewardReady();
        });
}

void UIShop::CheckTime() {
    const double left = Countdown::SecondsLeft(PlayerPreb::TimeClaimShop(), kCycleSeconds);
    if (left > 0) {
        txtTime->SetText("RESET IN " + Countdown::HoursAndMinutes(left));
        return;
    }
    PlayerPreb::SetShopReward(0);
    PlayerPreb::SetTimeClaimShop("");
    DrawUntouched();
}

void UIShop::ClickBack() {
    Overlay::Leave();
}

void UIShop::DrawUntouched() {
    // A tween still running would move the bar again after it is emptied.
    Tween::KillAll(fill);
    fill->fillAmount = 0;
    txtTime->SetText(m_idleText);
    for (const Ref<ChildShop>& step : childShops)
        step->RewardLock();
    childShops.front()->RewardReady();
}
