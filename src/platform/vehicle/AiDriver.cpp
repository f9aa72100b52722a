/*
 * Each fixed step turns the quarry's position and velocity into a speed limit, from which the
 * route follower works out the vehicle's inputs. The route is rebuilt on a countdown: over the
 * navigation mesh or, close by and in plain sight, as a straight run at a point ahead of the
 * quarry. A second countdown, refilled by a collision with the quarry or while it cannot be
 * controlled, lowers the limit or brakes.
 */
#include "platform/vehicle/AiDriver.h"

#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/RouteFollower.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "platform/vehicle/VehicleTuning.h"

namespace {

constexpr float kChargeWithin = 30; ///< Metres at which it leaves the route for a straight run.
constexpr float kRunUp = 9;         ///< Metres.
constexpr float kExtraSpeedPerMetre = 2.5f; ///< km/h by which it closes faster from further off.

bool IsInPlainSight(Vec3 from, Vec3 to) {
    // The ray keeps this offset but starts half a metre up, so it runs parallel to the line
    // between the points.
    const Vec3 offset = to - from;
    return !Physics::RaycastScenery(from + kUp * 0.5f, NormalizeOr(offset, kForward),
                                    glm::length(offset));
}

} // namespace

AiDriver::AiDriver() : m_follower(std::make_unique<RouteFollower>()) {}

AiDriver::~AiDriver() = default;

void AiDriver::OnEnable() {
    m_vehicle = gameObject().Get<VehicleController>();
    *m_follower = {};
    // At zero, the first step with a quarry and a running engine plans a route before it drives.
    m_untilPlan = m_easeOffLeft = 0;
}

Transform* AiDriver::Quarry() const {
    const auto& player = Service<VehicleRegistry>().activePlayerVehicle;
    return target ? target.Get() : player ? &player->transform() : nullptr;
}

void AiDriver::FixedUpdate() {
    const Transform* quarry = Quarry();
    if (!quarry || !m_vehicle->IsEngineRunning()) {
        m_vehicle->Stop();
        return;
    }
    m_follower->quarry = quarry->gameObject();
    const auto* quarryBody = quarry->gameObject().GetComponent<RigidBody>();
    const Vec3 velocity = quarryBody ? quarryBody->Velocity() : Vec3(0);
    const Vec3 position = m_vehicle->rigidBody().Position();
    m_untilPlan -= Time::kFixedStep;
    if (m_untilPlan <= 0)
        Plan(position, quarry->Position(), velocity);

    const Vec3 offset = quarry->Position() - position;
    // Negative when the quarry comes closer; motion across the line between them counts nothing.
    const float fleeing = glm::dot(velocity, NormalizeOr(offset, kForward)) * kKmhPerMetreSecond;
    // With `ramSpeed` at 30, 28 m away gives 30 + 2.5 * 20 = 80 km/h; within 8 m it is 30.
    const float closing = ramSpeed + kExtraSpeedPerMetre * std::max(glm::length(offset) - 8, 0.0f);
    const auto* quarryVehicle = quarry->gameObject().GetComponent<VehicleController>();
    const bool helpless = quarryVehicle && !quarryVehicle->IsControllable();
    // Refilled on every step while the quarry is helpless, so the countdown starts only once it
    // can be controlled again.
    m_easeOffLeft = helpless ? easeOffSeconds : m_easeOffLeft - Time::kFixedStep;
    // It backs off for another run rather than pin a target that is not getting away.
    if (m_easeOffLeft > 0 && glm::length(offset) < kRunUp && fleeing < ramSpeed &&
        glm::dot(offset, transform().Forward()) > 0) {
        m_vehicle->SetInputs({.brake = 1});
        return;
    }
    const float limit =
        m_easeOffLeft > 0 ? std::max(fleeing * 0.6f, 0.0f) : std::max(fleeing + closing, ramSpeed);
    m_vehicle->SetInputs(m_follower->Drive(*m_vehicle, limit, Time::kFixedStep));
}

void AiDriver::Plan(Vec3 from, Vec3 goal, Vec3 goalVelocity) {
    const float distance = glm::distance(from, goal);
    const bool charging = distance < kChargeWithin && IsInPlainSight(from, goal);
    m_untilPlan = charging ? 0.1f : 0.5f;

    std::vector<Vec3> corners;
    if (navMesh && !charging)
        corners = navMesh->CalculatePath(from, goal).corners;
    // Also taken when the mesh yields no usable path, so the follower still gets two points.
    if (corners.size() < 2) {
        // At 12 m the lead is 0.3 s of the quarry's motion; from 24 m on it stays 0.6 s.
        const Vec3 ahead = Vec3(goalVelocity.x, 0, goalVelocity.z) * std::min(distance / 40, 0.6f);
        corners = {from, goal + ahead};
    }
    m_follower->SetRoute(Polyline(corners));
}

void AiDriver::OnCollisionEnter(const Collision& collision) {
    if (&collision.gameObject.transform() == Quarry())
        m_easeOffLeft = easeOffSeconds;
}
