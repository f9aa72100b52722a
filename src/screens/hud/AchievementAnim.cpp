/*
 * Plays the reward banner: Init lights the matching picture, slides the halves apart and sets a
 * timer that hides the object. The tweens run in real time, so a changed time scale does not hold
 * them up. Init can be called while the banner is still showing, because it kills the old tweens
 * and resets what they moved.
 */
#include "screens/hud/AchievementAnim.h"

#include "data/design/RewardTables.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITweens.h"
#include "screens/hud/UIGamePlayManager.h"

namespace {

constexpr float kOpenSeconds = 0.8f;
constexpr float kHalfFadeSeconds = 0.2f;
constexpr float kHoldSeconds = 5;

/// `side` is -1 on the left and 1 on the right.
void OpenSide(RectTransform& half, RectTransform& arrow, float side) {
    Image& picture = half.gameObject().Get<Image>();
    Tween::KillAll(half);
    Tween::KillAll(picture);
    // The previous run faded this half out, so it must be made opaque again.
    picture.color = kWhite;
    half.anchoredPosition = {130 * side, 1};
    TweenAnchoredX(half, 380 * side, kOpenSeconds).SetRealTime();
    // The fade waits for the slide: it starts at 0.8 seconds and ends at 1.
    TweenFade(picture, 0, kHalfFadeSeconds).SetDelay(kOpenSeconds).SetRealTime();

    Tween::KillAll(arrow);
    arrow.anchoredPosition = {190 * side, 1};
    // Bounces between 190 and 195 without end, until the next Init kills it.
    TweenAnchoredX(arrow, 195 * side, 0.3f).SetLoops(Tween::kForever, LoopType::Yoyo).SetRealTime();
}

} // namespace

void AchievementAnim::Init(const AchievementData& data) {
    gameObject().SetActive(true);
    if (data.rewardType == RewardType::Car)
        car->SetSprite(data.avatar);
    // All three pictures are cleared, and only the one of this reward's type fades in.
    for (const auto& [picture, type] :
         {std::pair{car, RewardType::Car}, {coin, RewardType::Coin}, {gem, RewardType::Gem}}) {
        Tween::KillAll(picture);
        picture->color = WithAlpha(kWhite, 0);
        if (type == data.rewardType)
            TweenFade(*picture, 1, kOpenSeconds).SetRealTime();
    }
    OpenSide(*leftBA, *leftA, -1);
    OpenSide(*rightBA, *rightA, 1);

    // A timer left from an earlier showing would hide this one too soon.
    Tween::KillAll(transform());
    // This tween's length is the banner's lifetime, 0.8 + 0.2 + 5 = 6 seconds, and its end hides
    // the object.
    TweenScale(transform(), 1, kOpenSeconds + kHalfFadeSeconds + kHoldSeconds)
        .SetRealTime()
        .OnComplete(this, [this] { gameObject().SetActive(false); });
}

void AchievementAnim::ClickClaim() {
    UIGamePlayManager::Instance->ClickPause();
    gameObject().SetActive(false);
}
