#pragma once

#include "platform/core/Math.h"
#include "platform/graphics/Flattening.h"

class VehicleController;

/// What the chase camera finds out about the scenery around the car, by rays.
namespace chase {

inline constexpr float kWallMargin =
    0.45f;                         ///< Metres that keep the picture's corners out of walls.
inline constexpr int kPoints = 12; ///< Looked at on the car, to see how much of it shows.

/// How far the camera can back away from `focus` along `direction`, up to `wanted` metres. A trunk
/// or a pole flicks past too quickly to count.
float Clearance(Vec3 focus, Vec3 direction, float wanted);

/// Where the garden plants lie flat under `vehicle`: all round its body, with room to spare.
Flattening FlatteningUnder(const VehicleController& vehicle);

/// How many of twelve points spread over the vehicle's body, moved by `shift`, scenery and props
/// hide from `eye`: the corners of its roof and of its sills, and the middles of its four sides
/// half way up, so that a trunk in front of the middle of the car counts; each a little inside,
/// so that a wall that the car touches does not count. Plants that lie flat under the car hide
/// nothing.
int HiddenPoints(const VehicleController& vehicle, Vec3 eye, Vec3 shift = {});

/// Whether another vehicle stands between the roof of `vehicle` and `eye`.
bool TrafficBetween(const VehicleController& vehicle, Vec3 eye);

/// How much of `lift` metres the camera can rise above `eye` and hide no more of the car than it
/// does there: all of it, half, or none, since a rise that looks over one edge can bring another
/// between the camera and the car.
float SightedLift(const VehicleController& vehicle, Vec3 eye, float lift);

/// Where `focus` will be in half a second: short of what the car will run into first.
Vec3 FocusAhead(const VehicleController& vehicle, Vec3 focus);

} // namespace chase
