#pragma once

#include "platform/scene/Component.h"

class Image;
class RectTransform;
class Text;
class UIParticles;
class UIWinPhaseOne;
class UIWinPhaseTwo;

/// The screen of a won mission. It celebrates, and then hands over to the chest and the payment.
class UIWinTalk : public Component {
public:
    Ref<RectTransform> title;
    Ref<Image> fill;
    Ref<RectTransform> talk;
    Ref<RectTransform> vfx; ///< Has a particle emitter.
    Ref<Text> txtMess;
    Ref<UIParticles> firework;
    Ref<GameObject> uIWinPhaseZero;
    Ref<UIWinPhaseOne> uIWinPhaseOne;
    Ref<UIWinPhaseTwo> uIWinPhaseTwo;

    void Init();
    void ShowMess();

    void OnDisable() override;

private:
    void Celebrate();
};
