#pragma once

#include "platform/scene/Component.h"

/// The switch on the UI's input: while one of these is disabled, neither touches nor the Back key
/// reach anything. Without one, input flows.
class EventSystem : public Component {
public:
    void Awake() override;
};
