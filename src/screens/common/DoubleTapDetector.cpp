#include "screens/common/DoubleTapDetector.h"

bool DoubleTapDetector::CountPress(Component& owner) {
    // Hiding the owner stops the routine before it has ended the run.
    if (!checkPressCour.IsRunning())
        totalPress = 0;
    checkPressCour.Stop();
    checkPressCour = owner.StartRoutine(ICheckPress());
    return ++totalPress >= 2;
}

Routine DoubleTapDetector::ICheckPress() {
    co_await WaitSeconds{0.25f};
    totalPress = 0;
}
