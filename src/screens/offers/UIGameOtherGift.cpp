/*
 * Alternates two side offers: a gift button that slides in and out in the free city, and a
 * bonus-coin button that interrupts it. ShowBonusCoin stops the gift cycle, and WithdrawBonus
 * restarts it, whether the time ran out or the coins were paid. m_bonusUnpaid is set when the
 * bonus opens and cleared by the grant, so one offer pays once.
 */
#include "screens/offers/UIGameOtherGift.h"

#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "data/progress/UserDataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITweens.h"
#include "screens/common/VideoReward.h"
#include "screens/hud/AnimCollect.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/root/UIInstance.h"

#include <utility>

namespace {
constexpr int kBonusSeconds = 6;
} // namespace

void UIGameOtherGift::CheckToShowGift() {
    showGift.Stop();
    if (UIInstance::IsFreeCity())
        showGift = StartRoutine(ShowGift());
}

Routine UIGameOtherGift::ShowGift() {
    // A punch killed midway can leave the box off its normal scale, so each cycle resets it.
    giftBox->transform().SetLocalScale(Vec3(1));
    co_await secondtime;

    gift->gameObject().SetActive(true);
    TweenAnchoredX(*gift, 110, 0.5f).OnComplete(this, [this] {
        TweenPunchScale(giftBox->transform(), Vec3(0.1f), 0.3f)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    });
    co_await secondtime;

    // The cycle repeats from this callback, which starts a fresh routine, and not from a loop in
    // here.
    SlideGiftAway().OnComplete(this, [this] {
        CheckToShowGift();
        gift->gameObject().SetActive(false);
    });
}

// The punch on the box loops forever, so it must be killed along with the slide. The caller
// decides what follows by attaching to the returned tween.
Tween UIGameOtherGift::SlideGiftAway() {
    Tween::KillAll(gift);
    Tween::KillAll(giftBox->transform());
    return TweenAnchoredX(*gift, -306, 0.5f);
}

void UIGameOtherGift::ShowBonusCoin() {
    showOn.Stop();
    showGift.Stop();
    m_bonusUnpaid = true;
    Tween::KillAll(bonusCoin);
    Tween::KillAll(fill);
    fill->fillAmount = 1;
    bonusCoin->gameObject().SetActive(true);
    TweenAnchoredX(*bonusCoin, -8, 1);
    SlideGiftAway().OnComplete(this, [this] {
        gift->gameObject().SetActive(false);
        // A video may pay during the half-second slide; a countdown started after that would
        // withdraw the bonus twice.
        if (m_bonusUnpaid)
            showOn = StartRoutine(CountTimeOn());
    });
}

Routine UIGameOtherGift::CountTimeOn() {
    // Seven passes, from 6 down to 0: the first aims at 6/6, where the bar already stands, and the
    // other six drain a sixth each.
    for (int left = kBonusSeconds; left >= 0; --left) {
        TweenFill(*fill, static_cast<float>(left) / kBonusSeconds, 1).SetEase(Ease::Linear);
        co_await oneSecondtime;
    }
    WithdrawBonus(-395);
}

void UIGameOtherGift::WithdrawBonus(float toX) {
    showOn.Stop();
    Tween::KillAll(bonusCoin);
    TweenAnchoredX(*bonusCoin, toX, 1).OnComplete(this, [this] {
        bonusCoin->gameObject().SetActive(false);
    });
    CheckToShowGift();
}

void UIGameOtherGift::ClickCoin() {
    if (m_bonusUnpaid)
        VideoReward::RequestOrGrant(this, FirebaseEvent::VALUE_X6_MAINCITY_COINS,
                                    [this] { GrantBonus(); });
}

void UIGameOtherGift::GrantBonus() {
    // The flag outlives the countdown, so a video that finishes after the button has gone still
    // pays, but only once.
    if (!std::exchange(m_bonusUnpaid, false))
        return;
    Base::FirebaseManager::LogEarnVirtualCurrency(bonusCoins,
                                                  FirebaseEvent::VALUE_X6_MAINCITY_COINS);
    UserDataManager::Instance->SetUserCoin(bonusCoins);
    VideoReward::CountWatched();
    UIGamePlayManager::Instance->animCollect->Init(RewardType::Coin, bonusCoins);
    WithdrawBonus(-390);
}
