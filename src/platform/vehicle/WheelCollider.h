#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// One sprung wheel. Its object marks where the hub rests, and never moves on the vehicle.
class WheelCollider : public Component {
public:
    /// How the tyre met the road in the last physics step.
    struct Contact {
        bool grounded = false;
        Vec3 point;
        Vec3 normal{0, 1, 0};
        float slip = 0; ///< From 0 (rolling) to 1 (sliding): the strength of smoke and squeal.
    };

    float radius = 0.33f;
    bool steers = false;
    /// Turned, spun and sprung to match. Its origin is the hub, and its axle lies along X.
    Ref<GameObject> model;

    Contact contact;
    float lift = 0; ///< Of the hub above its rest, in metres.
    bool detached = false;

    /// Advances the model by `metres` of rolling, at `steerDegrees` to the right.
    void Pose(float metres, float steerDegrees);

private:
    float m_spin = 0; ///< Degrees.
    float m_shownLift = 0;
    Quat m_restRotation{1, 0, 0, 0};
    Vec3 m_restPosition;
    bool m_hasRest = false;
};
