#pragma once

#include "platform/core/Math.h"

/// The surface that the game is drawn on, kept current by the host. Reach it through `Service`.
/// Pixels count from the bottom left corner.
struct Screen {
    int width = 1280;
    int height = 720;
    float dpi = 160;
    Vec4 safeInsets{0}; ///< Pixels lost to notches at the left, bottom, right and top.

    Vec2 Size() const { return {width, height}; }
};
