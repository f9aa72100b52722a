#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

class Image;
struct Sprite;
class Text;
class UIParticles;

/// The card that flips over to show coins or gems. It pays nothing: its caller already has.
class AnimCollect : public Component {
public:
    Ref<Image> bg;
    Ref<GameObject> card;
    Ref<Image> imgCard, iconSmall;
    Ref<Text> txtPrice;
    Asset<Sprite> coin, gem, smallCoin, smallGem;
    Ref<GameObject> backCard;
    Ref<UIParticles> spawPar;

    void Init(RewardType type, int value);
    void Click();

    void OnDisable() override { StopTweens(); }

private:
    void StopTweens();

    bool m_leaving = false;
};
