#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class Image;
class RectTransform;

/// The gift button that peeks in at the side of the HUD, and the bonus-coin offer that takes its
/// place for a few seconds after a coin pile.
class UIGameOtherGift : public Component {
public:
    Ref<RectTransform> bonusCoin;
    Ref<Image> fill;
    Ref<RectTransform> gift;
    Ref<GameObject> giftBox;
    WaitSeconds oneSecondtime{1};
    WaitSeconds secondtime{10};
    RoutineHandle showOn, showGift;
    int bonusCoins = 0; ///< What the bonus-coin button pays.

    void CheckToShowGift();
    void ShowBonusCoin();
    void ClickCoin();

    void OnEnable() override { CheckToShowGift(); }

private:
    Routine ShowGift();
    Routine CountTimeOn();
    Tween SlideGiftAway();
    void WithdrawBonus(float toX);
    void GrantBonus();

    bool m_bonusUnpaid = false;
};
