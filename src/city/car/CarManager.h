#pragma once

#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Component.h"

/// Blows a car up on request.
class CarManager : public Component {
public:
    Ref<ParticleSystem> exploPar;

    void ExplodeCar() { exploPar->Play(); }
};
