#pragma once

#include "platform/graphics/Bounds.h"
#include "platform/scene/Ref.h"

#include <vector>

class GameObject;
class VehicleController;
class WheelCollider;

/// The measurements of a vehicle model whose origin lies on the ground between its wheels.
struct VehicleShape {
    Bounds body;       ///< In the root's own space.
    float mass = 1300; ///< kg. It decides who wins a crash, not how the vehicle drives.
    std::vector<GameObject*> wheels; ///< The models, each with its origin at the hub.
    float wheelRadius = 0.33f;
};

inline constexpr float kHullFriction = 0.04f;

/// Gives `root` a rigid body and a hull that slides along walls and clears kerbs and ramps.
void RigChassis(GameObject& root, const VehicleShape& shape);

/// Adds a wheel collider for each wheel model, in order, as children of `holder`, which lies at
/// the vehicle's origin. The front ones steer.
std::vector<Ref<WheelCollider>> RigWheels(GameObject& holder, const VehicleShape& shape);

/// Both of the above, and a controller that drives them. Call it inside a builder.
VehicleController& RigVehicle(GameObject& root, const VehicleShape& shape);
