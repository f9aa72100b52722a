#pragma once

#include "platform/scene/Component.h"

struct AchievementData;
class AnimCollect;
class Image;
class Text;

/// The distance rewards on the pause screen.

/// A reward that has been reached, with its claim button.
class MainAchievement : public Component {
public:
    const AchievementData* achievement = nullptr;
    Ref<Image> main;
    Ref<AnimCollect> animCollect;

    void Init(const AchievementData& data);
    void ClickClaimAchievement();
};

/// A reward that still lies ahead, with the progress toward it.
class ChildAchievement : public Component {
public:
    const AchievementData* achievement = nullptr;
    Ref<Image> main;
    Ref<Text> txtDis, txtDes;
    Ref<Image> fill;

    void Init(const AchievementData& data);
};
