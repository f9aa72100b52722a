#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"

class CanvasGroup;

/// The glow at the edges of the screen: police lights in a chase, or a red pulse near a wreck.
class UICopChase : public Component {
public:
    Ref<GameObject> left, right;
    Ref<GameObject> copeChase;
    Ref<CanvasGroup> lowHp;
    WaitSeconds secondtime{0.3f};
    RoutineHandle lightEffct;

    void Init(UIFeeling feeling);
    void Done(UIFeeling feeling);

private:
    Routine LightEffect();
    void Pulse();
};
