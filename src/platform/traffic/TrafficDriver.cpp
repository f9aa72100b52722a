/*
 * Each physics step turns the wanted speed that `Look` left behind into motion of the rigid body.
 * While following, `Glide` overwrites the body's velocities outright to chase a point ahead on the
 * itinerary. After a knock, `Skid` works with wheels and friction instead, until the vehicle has
 * stood long enough near its lane to follow again. Once it is handed over, a step just keeps count
 * of its standing time. Mode changes go through `SetMode`, which keeps gliding, friction and
 * junction claims in line with the mode.
 */
#include "platform/traffic/TrafficDriver.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/traffic/TrafficVehicle.h"
#include "platform/vehicle/Suspension.h"
#include "platform/vehicle/VehicleRig.h"

/// How the vehicle moves. What it looks out for is in TrafficLookout.cpp.

namespace {

constexpr float kStep = Time::kFixedStep;
constexpr float kTightestCurve = 1 / 3.5f; ///< Per metre.
constexpr float kSpinFriction = 2.5f;      ///< rad/s².
constexpr float kKnockedFriction = 0.5f;   ///< So that one on its roof comes to rest.
constexpr float kFurthestFromLane = 4.5f;

} // namespace

// Vehicle and tuning are kept by reference, so both must outlive the driver. With `braking` at 3
// m/s², the 12 m of room allow a start at sqrt(2 * 3 * 12), about 8.5 m/s.
TrafficDriver::TrafficDriver(TrafficVehicle& vehicle, Itinerary itinerary,
                             const TrafficTuning::Driving& tuning, float pace)
    : m_vehicle(vehicle), m_body(vehicle.gameObject().Get<RigidBody>()),
      m_itinerary(std::move(itinerary)), m_tuning(tuning), m_vehicleTuning(VehicleTuning::Shared()),
      m_pace(pace) {
    // Slow enough to stop for anything beyond the room it was given.
    m_speed = m_wantedSpeed = std::min(SpeedForRoad(), SpeedToReach(0, 12));
    const Vec3 direction = m_itinerary.DirectionAt(0);
    vehicle.transform().SetPose(m_itinerary.PointAt(0), LookRotation(direction));
    m_body.SetVelocity(direction * m_speed);
    m_body.SetAngularVelocity({});
    SetMode(Mode::Following);
}

RoadUser TrafficDriver::AsRoadUser() const {
    return {.position = m_body.Position(),
            .forward = m_body.Rotation() * kForward,
            .velocity = m_body.Velocity(),
            .halfSize = Vec2(m_vehicle.width, m_vehicle.length) / 2.0f,
            .driver = m_mode == Mode::Following ? this : nullptr};
}

// The 0.2 m/s margin ignores small corrections. The floor of 0.5 keeps a vehicle that waits at a
// wanted speed of 0 braking, although it cannot slow down further.
bool TrafficDriver::IsBraking() const {
    return m_mode == Mode::Knocked ||
           (m_mode == Mode::Following && m_wantedSpeed < std::max(m_speed - 0.2f, 0.5f));
}

// A handed over vehicle stays so. A repeated knock restarts the standing time.
void TrafficDriver::Knock() {
    if (m_mode != Mode::HandedOver)
        SetMode(Mode::Knocked);
}

void TrafficDriver::HandOver() {
    SetMode(Mode::HandedOver);
}

void TrafficDriver::SetMode(Mode mode) {
    m_mode = mode;
    m_standingFor = 0;
    m_wish.reset();
    m_body.SetGliding(mode == Mode::Following);
    m_body.SetFriction(mode == Mode::Knocked ? kKnockedFriction : kHullFriction);
    // One that drives on from inside a junction has to be let out of it.
    for (Leg& leg : m_itinerary.Legs())
        leg.claimed =
            mode == Mode::Following && leg.CrossesJunction() && leg.start < m_vehicle.length / 2;
}

void TrafficDriver::Step() {
    m_standingFor = glm::length(m_body.Velocity()) < 0.5f ? m_standingFor + kStep : 0;
    if (m_mode == Mode::HandedOver)
        return;
    // Just the part of the movement that runs along the lane counts. This also goes on while
    // skidding, so that `CanDriveOn` compares with the stretch of lane beside the vehicle.
    m_itinerary.Advance(
        glm::dot(m_body.Position() - m_itinerary.PointAt(0), m_itinerary.DirectionAt(0)));

    if (m_mode == Mode::Following) {
        Glide();
    } else if (m_standingFor > m_tuning.shockSeconds && CanDriveOn()) {
        // It pulls away from rest, and not before the next `Look` has chosen a speed.
        m_speed = m_wantedSpeed = 0;
        SetMode(Mode::Following);
    } else {
        Skid();
    }
}

void TrafficDriver::Glide() {
    const float rate = m_wantedSpeed > m_speed ? m_tuning.acceleration : m_tuning.emergencyBraking;
    m_speed = MoveTowards(m_speed, m_wantedSpeed, rate * kStep);

    // It follows the arc through a point ahead, which also brings it back after a knock.
    const Vec3 position = m_body.Position();
    const Quat rotation = m_body.Rotation();
    const Vec3 aim = glm::inverse(rotation) * (m_itinerary.PointAt(3 + 0.3f * m_speed) - position);
    // The curvature of the circle that leaves along the nose and passes through the aim. A point 6
    // m ahead and 1 m aside gives 2 / 37, a radius of 18.5 m. The floor of 1 keeps a very close
    // aim from blowing it up.
    const float curve = std::clamp(2 * aim.x / std::max(aim.x * aim.x + aim.z * aim.z, 1.0f),
                                   -kTightestCurve, kTightestCurve);
    m_steering =
        std::clamp(-glm::degrees(std::atan(curve * m_vehicle.length * 0.6f)), -35.0f, 35.0f);

    const float axle = m_vehicle.length * 0.3f;
    const Vec3 front = m_itinerary.PointAt(axle);
    const Vec3 rear = m_itinerary.PointAt(-axle);
    const float grade = (front.y - rear.y) / (2 * axle);
    const Vec3 nose = rotation * kForward;
    const Vec3 heading = NormalizeOr({nose.x, 0, nose.z}, kForward);
    const Vec3 roadUp = glm::normalize(kUp - heading * grade);

    // Climbs with the slope and also closes the height error: 0.1 m too low adds 0.8 m/s upwards.
    const float rise = grade * m_speed + ((front.y + rear.y) / 2 - position.y) * 8;
    m_body.SetVelocity(heading * m_speed + kUp * rise);
    m_body.SetAngularVelocity(kUp * (curve * m_speed) + glm::cross(rotation * kUp, roadUp) * 10.0f);
}

void TrafficDriver::Skid() {
    const Footing footing = CarryOnWheels(m_body, m_vehicle.wheels, m_vehicleTuning->suspension);
    const Vec3 normal = footing.normal;
    // This step's gravity is included, so that friction also holds the vehicle against the pull of
    // a slope.
    const Vec3 coming = m_body.Velocity() + Physics::kGravity * kStep;
    const Vec3 slide = coming - normal * glm::dot(coming, normal);
    // The first term is the deceleration that ends the slide within this step; going beyond it
    // would push the vehicle backwards.
    const float slowing = std::min(glm::length(slide) / kStep, m_tuning.skidding) * footing.share;
    m_body.AddForce(NormalizeOr(slide, {}) * (-slowing * m_body.Mass()));

    const Vec3 spin = m_body.AngularVelocity();
    const float turning = glm::dot(spin, normal);
    const float slowed = MoveTowards(turning, 0, kSpinFriction * footing.share * kStep);
    m_body.SetAngularVelocity(spin + normal * (slowed - turning));
}

// Upright to within about 26 degrees, pointing within about 70 degrees of the lane, close to it,
// and with no scenery in the 4 m before the nose.
bool TrafficDriver::CanDriveOn() const {
    const Vec3 position = m_body.Position();
    const Quat rotation = m_body.Rotation();
    const Vec3 nose = rotation * kForward;
    return (rotation * kUp).y > 0.9f && glm::dot(nose, m_itinerary.DirectionAt(0)) > 0.35f &&
           glm::distance(position, m_itinerary.PointAt(0)) < kFurthestFromLane &&
           !Physics::RaycastScenery(position + kUp * 0.7f, nose, m_vehicle.length / 2 + 4);
}
