#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// Blows a car up on request.
class CarManager : public Component {
public:
    Ref<ParticleSystem> exploPar;

    void ExplodeCar() { exploPar->Play(); }
};
