#include "city/cutscenes/CutSceneHold.h"

#include "city/Player.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"

namespace {

constexpr float kChaserRange = 30;
/// In km/h. Below it the brakes are left alone, since halting a braking car rocks it backwards.
constexpr float kCrawlSpeed = 5;

/// It may still fall, so that a car caught in a jump comes down.
void Halt(RigidBody& body) {
    body.SetVelocity({0, std::min(body.Velocity().y, 0.0f), 0});
    body.SetAngularVelocity(body.AngularVelocity() * Vec3(1, 0, 1));
}

} // namespace

void CutSceneHold::OnEnable() {
    m_car = Player::Vehicle();
    if (!m_car)
        return;
    m_wasControllable = m_car->IsControllable();
    m_car->SetControllable(false);
}

void CutSceneHold::FixedUpdate() {
    if (!m_car)
        return;
    if (m_car->Speed() > kCrawlSpeed)
        Halt(m_car->rigidBody());
    StallChasers();
}

void CutSceneHold::StallChasers() {
    for (const RigidBody* body : Physics::BodiesNear(m_car->transform().Position(), kChaserRange,
                                                     PhysicsLayer::Mask(PhysicsLayer::kVehicle))) {
        auto* other = body->gameObject().GetComponent<VehicleController>();
        if (other && other != m_car.Get() && other->IsEnabled() && other->IsEngineRunning()) {
            other->SetEngineRunning(false);
            Halt(other->rigidBody());
            m_stalled.emplace_back(other);
        }
    }
}

void CutSceneHold::OnDisable() {
    if (m_car && m_wasControllable)
        m_car->SetControllable(true);
    for (const auto& chaser : m_stalled) {
        if (chaser)
            chaser->SetEngineRunning(true);
    }
    m_stalled.clear();
}
