#pragma once

#include "platform/core/Content.h"
#include "platform/tween/Ease.h"

class Transform;
class VirtualCamera;

/// A list of at least one point.
std::vector<Vec3> ReadCurve(const Content& list);
/// The point `t` of the way, from 0 to 1, along a smooth curve through `points` (at least one).
Vec3 AlongCurve(const std::vector<Vec3>& points, float t);

/// One camera move: the eye and the point it looks at each glide along a curve.
struct CameraShot {
    /// From {"seconds", "eye": [points], "target": [points], "fov": [from, to], "smooth"}.
    static CameraShot Read(const Content& content);

    float seconds = 1;
    std::vector<Vec3> eye{Vec3(0)};
    std::vector<Vec3> target{Vec3(0)};
    Vec2 fieldOfView{50}; ///< At the start and at the end.
    Ease ease = Ease::InOutSine;

    /// Places `camera` for the moment `time`. The eye is relative to `eyeAnchor` and the target to
    /// `targetAnchor`, by position and heading only; without an anchor they are in world space.
    void Apply(VirtualCamera& camera, float time, const Transform* eyeAnchor,
               const Transform* targetAnchor) const;
};
