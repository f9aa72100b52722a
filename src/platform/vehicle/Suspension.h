#pragma once

#include "platform/scene/Ref.h"
#include "platform/vehicle/VehicleTuning.h"

#include <span>

class RigidBody;
class WheelCollider;

/// How a vehicle stands on the ground.
struct Footing {
    float share = 0; ///< Of its wheels that touch, from 0 to 1.
    Vec3 normal{0, 1, 0};

    bool IsGrounded() const { return share > 0; }
};

/// Carries a body on its wheels for one physics step, and notes each wheel's contact.
Footing CarryOnWheels(RigidBody& body, std::span<const Ref<WheelCollider>> wheels,
                      const VehicleTuning::Suspension& tuning);
