#pragma once

#include "city/zones/PlayerZone.h"

/// Lifts while the player's car is near and sinks back when it leaves.
class Door : public PlayerZone {
public:
    Ref<GameObject> door;
    float moveY = 0;        ///< World height when closed, in metres.
    bool isRunning = false; ///< Open, or on its way up.

    void OnDestroy() override;

private:
    void OnPlayerEnter() override;
    void OnPlayerExit() override;
};
