#pragma once

#include "platform/scene/Component.h"

/// A trigger that only the player's car sets off.
class PlayerZone : public Component {
public:
    void OnTriggerEnter(Collider& other) final;
    void OnTriggerExit(Collider& other) final;

private:
    virtual void OnPlayerEnter() = 0;
    virtual void OnPlayerExit() {}
};
