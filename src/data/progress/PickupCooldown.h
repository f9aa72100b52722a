#pragma once

#include "data/Enums.h"

/// What the game save needs to know of a city pickup, which derives from this.
struct PickupCooldown {
    CollectItemType collectItemType = CollectItemType::Nitro;
    int id = 0;          ///< Unique within its kind.
    int currentTime = 0; ///< Seconds left; 0 or less is ready.
};
