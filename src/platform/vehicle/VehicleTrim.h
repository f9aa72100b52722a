#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// The small moving details of a vehicle model.

/// Keeps the dark patch of its object on the ground below its parent, fading as that rises.
class ContactShadow : public Component {
public:
    void LateUpdate() override;
};

/// Lets a part of a wheel steer and spring with it, but not spin.
class BrakeCaliper : public Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    Quat m_rest{1, 0, 0, 0};
};

/// Turns the wheels of a model that something other than physics moves, such as a timeline.
class RollingWheels : public Component {
public:
    std::vector<Ref<Transform>> wheels;
    float radius = 0; ///< Metres.

    void LateUpdate() override;

private:
    Vec3 m_lastPosition{0};
};

/// Lights its lamps in turn, each with a double flash.
class Beacons : public Component {
public:
    std::vector<Ref<GameObject>> lamps;

    void Update() override;
};
