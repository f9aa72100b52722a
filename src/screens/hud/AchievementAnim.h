#pragma once

#include "platform/scene/Component.h"

struct AchievementData;
class Image;
class RectTransform;

/// The banner that announces a distance reward. A tap opens the pause screen, where it is claimed.
class AchievementAnim : public Component {
public:
    Ref<Image> car, coin, gem;
    Ref<RectTransform> leftBA, rightBA; ///< The halves that slide open; each has an image.
    Ref<RectTransform> leftA, rightA;   ///< The arrows that bounce.

    void Init(const AchievementData& data);
    void ClickClaim();
};
