#pragma once

#include "platform/scene/Component.h"

/// Gives a component a count of presses that follow one another within a quarter of a second.
class DoubleTapDetector {
public:
    int totalPress = 0;
    RoutineHandle checkPressCour;

protected:
    /// True for each press of a run but its first. `owner` is the component itself.
    bool CountPress(Component& owner);

private:
    Routine ICheckPress();
};
