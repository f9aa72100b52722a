/*
 * Reads camera moves and poses a virtual camera along them. `Apply` turns time into an eased
 * fraction, samples both curves there with `AlongCurve`, and carries the points from their anchors
 * to the world.
 */
#include "platform/timeline/CameraShot.h"

#include "platform/scene/Transform.h"
#include "platform/timeline/VirtualCamera.h"

#include <glm/gtx/spline.hpp>

namespace {

/// Leaves out the anchor's pitch and roll, so that the horizon stays level beside a tumbling car.
Vec3 FromAnchor(const Transform* anchor, Vec3 point) {
    if (!anchor)
        return point;
    // An anchor that faces straight up or down has no level heading, so `kForward` stands in.
    const Vec3 heading = NormalizeOr(anchor->Forward() * Vec3(1, 0, 1), kForward);
    return anchor->Position() + LookRotation(heading) * point;
}

} // namespace

std::vector<Vec3> ReadCurve(const Content& list) {
    std::vector<Vec3> points;
    for (const Content& point : list.Items())
        points.push_back(point.AsVec3());
    if (points.empty())
        list.Fail("expected at least one point");
    return points;
}

Vec3 AlongCurve(const std::vector<Vec3>& points, float t) {
    if (points.size() == 1)
        return points.front();
    // Segments get equal shares of `t` whatever their length. With 4 points, t = 0.5 gives place
    // 1.5, halfway from point 1 to point 2. The cap on `i` lets t = 1 finish the last segment
    // instead of reading past it.
    const float place = Clamp01(t) * (points.size() - 1);
    const size_t i = std::min(static_cast<size_t>(place), points.size() - 2);
    const Vec3 from = points[i];
    const Vec3 to = points[i + 1];
    // A neighbour missing at either end is mirrored, which makes a curve of two points a straight
    // line.
    const Vec3 before = i > 0 ? points[i - 1] : from * 2.0f - to;
    const Vec3 after = i + 2 < points.size() ? points[i + 2] : to * 2.0f - from;
    return glm::catmullRom(before, from, to, after, place - i);
}

CameraShot CameraShot::Read(const Content& content) {
    return {
        .seconds = content["seconds"].Float(),
        .eye = ReadCurve(content["eye"]),
        .target = ReadCurve(content["target"]),
        .fieldOfView = content["fov"].Or(Vec2(50)),
        .ease = content["smooth"].Or(true) ? Ease::InOutSine : Ease::Linear,
    };
}

void CameraShot::Apply(VirtualCamera& camera, float time, const Transform* eyeAnchor,
                       const Transform* targetAnchor) const {
    const float t = Evaluate(ease, seconds > 0 ? Clamp01(time / seconds) : 1);
    camera.transform().SetPosition(FromAnchor(eyeAnchor, AlongCurve(eye, t)));
    camera.transform().LookAt(FromAnchor(targetAnchor, AlongCurve(target, t)));
    camera.fieldOfView = glm::mix(fieldOfView.x, fieldOfView.y, t);
}
