#pragma once

#include "city/zones/PlayerZone.h"

/// Takes its sign out of the way while the player's car is inside.
class CheckPoint : public PlayerZone {
public:
    Ref<GameObject> item;

private:
    void OnPlayerEnter() override;
    void OnPlayerExit() override;
};
