#pragma once

#include "platform/scene/Component.h"
#include "platform/timeline/CameraShot.h"

/// Flies the virtual camera of its object through one shot each time it is switched on, and then
/// holds the last view.
class ShotCamera : public Component {
public:
    CameraShot shot;
    /// The shot is relative to the player's car, and moves in where a wall would hide the car.
    bool followsCar = false;

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Place();

    float m_time = 0;
};
