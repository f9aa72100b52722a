#pragma once

#include "platform/scene/Ref.h"
#include "platform/vehicle/RouteFollower.h"

#include <memory>

class NavMesh;

namespace playtest {

/// Drives the player's car with a player's inputs only, for as long as it lives. Call one of its
/// operations before each frame.
class Autopilot {
public:
    /// `speedLimit` is in km/h. Throws a Failure when there is no car.
    explicit Autopilot(float speedLimit);
    ~Autopilot();

    /// False once the car it started with is gone.
    bool HasCar() const { return static_cast<bool>(m_car); }
    float DistanceTo(Vec3 place) const;

    /// Heads for a place, which may move: through the streets where they lead there, else straight.
    void SteerTo(Vec3 place);
    /// Keeps to a fixed line.
    void SteerAlong(const Polyline& line);

private:
    void Steer();

    Ref<VehicleController> m_car;
    float m_speedLimit;
    std::shared_ptr<NavMesh> m_streets;
    RouteFollower m_follower;
    Vec3 m_goal;
    double m_nextPlan = 0; ///< Game time.
};

} // namespace playtest
