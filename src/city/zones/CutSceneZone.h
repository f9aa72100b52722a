#pragma once

#include "city/zones/PlayerZone.h"

/// Shows the docks off on the player's first visit.
class CutSceneZone : public PlayerZone {
public:
    void Start() override;

private:
    void OnPlayerEnter() override;
};
