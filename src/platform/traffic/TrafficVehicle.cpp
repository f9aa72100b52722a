/*
 * Shows on the vehicle what its driver is doing: each update poses the wheels and switches the
 * brake light from the driver's state, and a heavy enough collision is passed back to it as a
 * knock. Without a driver the methods do nothing.
 */
#include "platform/traffic/TrafficVehicle.h"

#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/traffic/TrafficDriver.h"
#include "platform/vehicle/WheelCollider.h"

namespace {

constexpr float kLightestKnock = 400; ///< kg; it drives through anything lighter.

} // namespace

TrafficVehicle::TrafficVehicle() = default;

// Defined here because deleting the `unique_ptr`'s driver needs the complete `TrafficDriver`,
// which the header only declares.
TrafficVehicle::~TrafficVehicle() = default;

void TrafficVehicle::HandOver() {
    if (m_driver)
        m_driver->HandOver();
}

void TrafficVehicle::Update() {
    if (!m_driver || m_driver->mode() == TrafficDriver::Mode::HandedOver)
        return;
    // In other modes the wheels still steer, but turn by 0 metres and keep their `lift`.
    const bool rolling = m_driver->mode() == TrafficDriver::Mode::Following;
    const float metres = rolling ? m_driver->Speed() * Time::Delta() : 0;
    for (const auto& wheel : wheels) {
        if (rolling)
            wheel->lift = 0;
        wheel->Pose(metres, m_driver->SteeringDegrees());
    }
    if (brakeLight)
        brakeLight->SetActive(m_driver->IsBraking());
}

void TrafficVehicle::OnCollisionEnter(const Collision& collision) {
    if (m_driver && collision.rigidBody && collision.rigidBody->Mass() > kLightestKnock)
        m_driver->Knock();
}
