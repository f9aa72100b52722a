#pragma once

#include "data/Enums.h"
#include "platform/scene/Resources.h"

struct Sprite;

/// One way to unlock something.
struct UnlockPrice {
    UnlockType unlockType = UnlockType::None;
    int unlockPrice = 0; ///< Coins, gems, videos or km.

    static UnlockPrice Read(const Content& json);
};

/// What the garage needs of every car and part.
struct BaseItemData {
    ItemType itemType = ItemType::None;
    int id = 0;
    Asset<Sprite> itemAvatar;
    std::vector<UnlockPrice> unlockPrice;

    void ReadCommon(const Content& json, ItemType type);
};
