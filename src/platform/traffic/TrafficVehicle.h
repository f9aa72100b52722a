#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <memory>

class TrafficDriver;
class WheelCollider;

/// Makes a vehicle with a rigid body part of the traffic. `TrafficSystem` drives it.
class TrafficVehicle : public Component {
public:
    TrafficVehicle();
    ~TrafficVehicle() override;

    bool isPolice = false;
    float length = 4.4f; ///< Metres.
    float width = 1.8f;
    std::vector<Ref<WheelCollider>> wheels;
    Ref<GameObject> brakeLight; ///< Optional.

    /// Ends its traffic driving so that another driver can take over. It stays in the list of
    /// live vehicles until it is removed or left far behind.
    void HandOver();

    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    friend class TrafficSystem;

    std::unique_ptr<TrafficDriver> m_driver; ///< While it is in the traffic.
};
