#pragma once

#include "platform/scene/Component.h"

#include <vector>

class VehicleController;

/// Parks the player's car, and any car that is chasing it, from the start of a cut scene until its
/// dialogue card has gone. It holds them for as long as its object is active.
class CutSceneHold : public Component {
public:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void StallChasers();

    Ref<VehicleController> m_car;
    bool m_wasControllable = false;
    std::vector<Ref<VehicleController>> m_stalled;
};
