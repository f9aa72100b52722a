#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"

struct BaseItemData;

/// Greys the button on its object for as long as the player cannot pay for the selected item.
class PriceButton : public Component {
public:
    UnlockType currency = UnlockType::Coins;
    std::function<const BaseItemData*()> selected;

    void Update() override;
};
