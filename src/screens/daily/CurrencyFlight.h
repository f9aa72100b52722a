#pragma once

#include "platform/scene/Component.h"

class UIParticles;

/// Throws coins or gems across its screen whenever the player gains some.
class CurrencyFlight : public Component {
public:
    Ref<UIParticles> coins, gems;

    void OnEnable() override;
    void OnDisable() override;
};
