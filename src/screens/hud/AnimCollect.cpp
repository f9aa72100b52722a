/*
 * Flips a reward card into view on Init and shrinks it away on Click, in real time so that a
 * paused game does not freeze it. Both begin by stopping the tweens that the other may have left
 * running.
 */
#include "screens/hud/AnimCollect.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIParticles.h"
#include "platform/ui/UITweens.h"

#include <utility>

void AnimCollect::Init(RewardType type, int value) {
    m_leaving = false;
    StopTweens();
    gameObject().SetActive(true);
    card->SetActive(true);
    backCard->SetActive(true);
    spawPar->Play();

    const bool isCoin = type == RewardType::Coin;
    txtPrice->SetText(std::to_string(value));
    imgCard->SetSprite(isCoin ? coin : gem);
    imgCard->SetNativeSize();
    iconSmall->SetSprite(isCoin ? smallCoin : smallGem);

    Transform& pose = card->transform();
    pose.SetLocalScale(Vec3(0));
    // The card starts turned by 180 degrees, and the later spin of -180 brings it round to 0.
    pose.SetLocalRotation(FromEuler({0, 180, 0}));
    TweenFade(*bg, 0.7f, 0.3f).SetRealTime();
    TweenScale(pose, 1, 0.5f).SetEase(Ease::OutBack).SetRealTime();
    TweenSpin(pose, kUp, -180, 1).SetDelay(0.5f).SetRealTime();
    // By then the card is edge on.
    Tween::Delay(pose, 0.8f).SetRealTime().OnComplete(this, [this] { backCard->SetActive(false); });
}

void AnimCollect::Click() {
    // Or a thumb that keeps tapping a pedal would keep the unseen shade over it for ever.
    if (std::exchange(m_leaving, true))
        return;
    StopTweens();
    spawPar->Stop();
    TweenFade(*bg, 0, 0.3f).SetRealTime();
    TweenScale(card->transform(), 0, 0.3f).SetRealTime();
    // Twice as long as the shrink and the fade, so the objects are switched off only after both
    // have ended.
    Tween::Delay(card->transform(), 0.6f).SetRealTime().OnComplete(this, [this] {
        card->SetActive(false);
        gameObject().SetActive(false);
    });
}

// The delays are tied to the card's transform too, so this also cancels a pending switch-off,
// which would otherwise hide a card that Init had just shown again.
void AnimCollect::StopTweens() {
    Tween::KillAll(card->transform());
    Tween::KillAll(bg);
}
