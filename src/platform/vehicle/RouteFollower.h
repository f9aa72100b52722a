#pragma once

#include "platform/core/Polyline.h"
#include "platform/scene/Ref.h"
#include "platform/vehicle/DrivingControls.h"

class GameObject;
class VehicleController;

/// Works out the pedals and steering that take a vehicle along a route: it brakes for the corners
/// ahead, keeps off walls, swerves round other vehicles, and backs out when it is stuck.
class RouteFollower {
public:
    Ref<GameObject> quarry; ///< The one vehicle that it does not swerve round.

    /// The route should start near the vehicle. Replace it every second or so: a vehicle that has
    /// been knocked behind a wall needs a new one.
    void SetRoute(Polyline route);
    const Polyline& Route() const { return m_route; }
    /// Metres of route still ahead.
    float Remaining() const { return m_route.Length() - m_progress; }

    /// Call it once for each `seconds` that pass. `speedLimit` is in km/h.
    DrivingInput Drive(const VehicleController& vehicle, float speedLimit, float seconds);

private:
    float SafeSpeed(const VehicleController& vehicle) const;
    float SteerTowards(const VehicleController& vehicle, Vec3 point) const;
    bool IsBackingOut(float speed, bool wantsToMove, float seconds);

    Polyline m_route;
    float m_progress = 0;
    float m_offset = 0; ///< Metres to the right of the route, while it passes another vehicle.
    float m_stuckFor = 0;
    float m_backOutLeft = 0;
    int m_backOuts = 0; ///< In a row; each lasts longer than the one before.
};
