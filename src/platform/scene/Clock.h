#pragma once

#include "platform/core/RandomStream.h"

/// The state behind `Time` and `Random`. Only the engine moves it on.
struct Clock {
    double gameTime = 0;
    double realTime = 0;
    double unsimulated = 0; ///< Game time that the physics steps have yet to cover.
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    long frame = 0;
    bool inFixedStep = false;
    RandomStream random;

    void BeginFrame(double seconds);
    /// True, and takes the time off, when a whole physics step is due.
    bool TakeFixedStep();
};
