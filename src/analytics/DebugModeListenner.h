#pragma once

#include "analytics/DebugMode.h"

/// Relays the debug switch to whatever a scene binds.
class DebugModeListenner : public Component {
public:
    Event<> debugIsOn;
    Event<> debugIsOff;

    void Awake() override {
        DebugMode::OnChanged->Add(this, [this](bool on) { (on ? debugIsOn : debugIsOff).Raise(); });
    }
};
