#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

class Button;
class Image;
struct Sprite;
class UIParticles;

/// One step of the free reward track.
class ChildShop : public Component {
public:
    Ref<GameObject> cover; ///< Over a locked step.
    int id = 0;            ///< Its place on the track, from 0.
    RewardType rewardType = RewardType::Coin;
    int value = 0;
    Ref<Image> stage;          ///< Its marker on the bar.
    Ref<UIParticles> partical; ///< Twinkles while it is ready.
    Ref<Button> btn;
    Ref<GameObject> glow; ///< Behind the ready step.
    Ref<GameObject> tick; ///< Over a step that has been taken.

    void Click();
    void RewardLock();
    void RewardDone();
    void RewardReady();

    void OnEnable() override;

private:
    enum class Look { Locked, Ready, Done };

    void Draw(Look look, const Asset<Sprite>& marker);
    void Claim();
};
