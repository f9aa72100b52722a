#pragma once

#include "platform/core/Math.h"

/// The player's ears. Reach it through `Service`.
struct AudioListener {
    float volume = 1;    ///< Scales every sound; 0 to 1.
    bool paused = false; ///< Holds every sound where it is.

    /// Follows the main camera.
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};
