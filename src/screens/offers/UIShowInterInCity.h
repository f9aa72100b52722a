#pragma once

#include "platform/scene/Component.h"

class Image;
class Text;

/// Warns of an ad break with a short countdown, each time its panel is shown.
class UIShowInterInCity : public Component {
public:
    Ref<Text> txtTime;
    Ref<Image> fill;
    WaitSeconds oneSecondtime{1};
    RoutineHandle countDown;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CountTime();
    void BeginBreak();
};
