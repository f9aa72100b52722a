#pragma once

#include "screens/garage/SelectionListener.h"

class ParticleSystem;

/// A standing car makes no tyre smoke, so this puffs some while the player looks at a smoke.
class SmokePreview : public SelectionListener {
public:
    Ref<ParticleSystem> smoke;

    void OnItemChanged(const BaseItemData& item) override;
};
