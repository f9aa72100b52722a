#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"

/// The places in a mission level that react when the player's car drives into them.

/// A time-trial checkpoint. Only the next one is active.
class ShipPoint : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// A finish.
class EndShipPoint : public Component {
public:
    MissionType missionType = MissionType::None;

    void OnTriggerEnter(Collider& other) override;
};

/// A gate of a zigzag course, which vanishes when it is passed.
class ZigZagPoint : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// The finish of a mega ramp, where the camera stays behind to watch the landing.
class MegaRampFinnishPoint : public Component {
public:
    Ref<GameObject> lockCamera;

    void OnTriggerEnter(Collider& other) override;

private:
    Routine Win();
};
