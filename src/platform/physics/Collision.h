#pragma once

#include "platform/core/Math.h"

class GameObject;
class RigidBody;

/// A hit, as one of the two objects felt it. Staying in touch is reported only once.
struct Collision {
    GameObject& gameObject; ///< The other object.
    RigidBody* rigidBody;   ///< The other object's body; null for scenery.
    Vec3 impulse;           ///< Received during the step of the hit, in newton seconds.
    Vec3 point;
};
