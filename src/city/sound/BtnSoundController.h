#pragma once

#include "platform/scene/Component.h"

/// The click of the buttons.
class BtnSoundController : public Component {
public:
    void PlaySound();
};
