#pragma once

#include "platform/scene/Component.h"
#include "screens/root/UIInstance.h"

/// Lets a button lock the input for a moment, so that a double tap counts once.
class BtnDelayClick : public Component {
public:
    void ClickDelay() { UIInstance::Instance->BtnDelay(); }
};
