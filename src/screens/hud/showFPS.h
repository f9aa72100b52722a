#pragma once

#include "platform/scene/Component.h"

class Text;

/// A smoothed readout of the frames per second.
class showFPS : public Component {
public:
    Ref<Text> txtFPS;
    float deltaTime = 0;

    void Update() override;
};
