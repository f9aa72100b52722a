/*
 * Turns a place or a fixed line into a route, and the route into driving controls. SteerTo plans
 * over the street mesh and SteerAlong takes the line as given. Both end in Steer, which replaces
 * the autopilot controls in the DrivingControls service for the coming frame.
 */
#include "playtest/runner/Autopilot.h"

#include "platform/navigation/NavMesh.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/VehicleController.h"
#include "playtest/runner/Objects.h"

namespace playtest {
namespace {

/// A crash can leave the car far from its route.
constexpr double kSecondsBetweenPlans = 2;
constexpr float kGoalMovedMetres = 5;

} // namespace

Autopilot::Autopilot(float speedLimit) : m_car(PlayerCar()), m_speedLimit(speedLimit) {}

Autopilot::~Autopilot() {
    // Otherwise the controls of the last Steer would stay in the service after the pilot is gone.
    Service<DrivingControls>().autopilot.reset();
}

float Autopilot::DistanceTo(Vec3 place) const {
    return distance(m_car->transform().Position(), place);
}

void Autopilot::SteerTo(Vec3 place) {
    // The due time starts at 0, so the first call plans at once. After that a goal that drifts 3 m
    // keeps its route until 2 seconds are up, while one that jumps 6 m is planned for immediately.
    if (Time::Now() >= m_nextPlan || distance(place, m_goal) > kGoalMovedMetres) {
        if (!m_streets)
            m_streets = Resources::Load<NavMesh>("city/city");
        const Vec3 start = m_car->transform().Position();
        std::vector<Vec3> corners = m_streets->CalculatePath(start, place).corners;
        // With no path through the streets the route becomes start and place, a straight line.
        if (corners.empty())
            corners.push_back(start);
        corners.push_back(place);
        m_follower.SetRoute(Polyline(corners));
        m_goal = place;
        m_nextPlan = Time::Now() + kSecondsBetweenPlans;
    }
    Steer();
}

void Autopilot::SteerAlong(const Polyline& line) {
    // Callers may pass the same line every frame; the route is set again only when its points
    // differ.
    if (m_follower.Route().Points() != line.Points())
        m_follower.SetRoute(line);
    Steer();
}

void Autopilot::Steer() {
    Service<DrivingControls>().autopilot = m_follower.Drive(*m_car, m_speedLimit, Time::Delta());
}

} // namespace playtest
