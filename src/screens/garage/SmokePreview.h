#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;
struct BaseItemData;

/// A standing car makes no tyre smoke, so this puffs some while the player looks at a smoke.
class SmokePreview : public Component {
public:
    Ref<ParticleSystem> smoke;

    void OnEnable() override;

private:
    void OnItemChanged(const BaseItemData& item);
};
