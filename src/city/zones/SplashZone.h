#pragma once

#include "city/zones/PlayerZone.h"

class ParticleSystem;

/// The surface of the water, a little above its death zone: a car that falls in throws up spray.
class SplashZone : public PlayerZone {
public:
    Ref<ParticleSystem> splash;

private:
    void OnPlayerEnter() override;
};
