#include "platform/vehicle/ChaseFraming.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <array>

namespace {

constexpr float kFrameMargin = 2;     ///< Degrees kept between the car and the free part's edges.
constexpr float kSideMargin = 0.06f;  ///< Of the picture's half width, on either side.
constexpr float kBodyPadding = 0.15f; ///< Metres around the body: mirrors, spoiler, sagging tyres.
/// Of the picture's half width: how far past the gap between the controls the car may reach before
/// it has to stay above them, so that the view tilts up smoothly as the car drifts out of the gap.
constexpr float kGapSoftness = 0.25f;
constexpr float kBeyondEdge = 10; ///< Across, for a corner behind the eye.
constexpr float kSteepest = 89;   ///< Degrees up or down that the view may look.

/// Degrees above the line of sight of a height in the picture, from -1 at its bottom to 1 at its
/// top.
float UpAngle(float picture, float fieldOfView) {
    return glm::degrees(std::atan(picture * HalfTangent(fieldOfView)));
}

/// The corners of the vehicle's box, from a little below its wheels' contact to a little above
/// its roof, in the view's space: +z ahead, +y up.
std::array<Vec3, 8> Corners(const VehicleController& vehicle, Vec3 eye, Quat view) {
    std::array<Vec3, 8> seen;
    const Vec3 half = vehicle.size * 0.5f + kBodyPadding;
    const Mat4& body = vehicle.transform().WorldMatrix();
    const Quat toView = glm::inverse(view);
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? half.x : -half.x,
                          i & 2 ? vehicle.size.y + kBodyPadding : -kBodyPadding,
                          i & 4 ? half.z : -half.z);
        seen[i] = toView * (Vec3(body * Vec4(corner, 1)) - eye);
    }
    return seen;
}

/// The lowest and the highest corner, in degrees above the line of sight; a corner behind the eye
/// counts as straight above it or below.
Vec2 UpRange(const std::array<Vec3, 8>& corners) {
    Vec2 range(90, -90);
    for (const Vec3& corner : corners) {
        const float up = glm::degrees(std::atan2(corner.y, std::max(corner.z, 0.01f)));
        range = {std::min(range.x, up), std::max(range.y, up)};
    }
    return range;
}

/// The leftmost and the rightmost corner, from -1 at the picture's left edge to 1 at its right; a
/// corner behind the eye counts as far beyond the edge on its side.
Vec2 AcrossRange(const std::array<Vec3, 8>& corners, float fieldOfView, float aspect) {
    Vec2 range(kBeyondEdge, -kBeyondEdge);
    for (const Vec3& corner : corners) {
        const float across = corner.z > 0.01f
                                 ? -corner.x / corner.z / (HalfTangent(fieldOfView) * aspect)
                                 : (corner.x > 0 ? -kBeyondEdge : kBeyondEdge);
        range = {std::min(range.x, across), std::max(range.y, across)};
    }
    return range;
}

} // namespace

float HalfTangent(float fieldOfView) {
    return std::tan(glm::radians(fieldOfView) / 2);
}

Framing FrameVehicle(const VehicleController& vehicle, Vec3 eye, Vec2 pitchYaw, float fieldOfView,
                     float centring, const FreeView& free) {
    const Vec2 screen = glm::max(Service<Screen>().Size(), 1.0f);
    const float aspect = screen.x / screen.y;
    const auto corners = Corners(vehicle, eye, FromEuler({pitchYaw.x, pitchYaw.y, 0}));
    const Vec2 up = UpRange(corners);
    const Vec2 across = AcrossRange(corners, fieldOfView, aspect);

    // Between the controls the car may sit lower, down to what lies along the picture's foot.
    const float outside = std::max({free.gap.x - across.x, across.y - free.gap.y, 0.0f});
    const float bottom =
        glm::mix(free.gapBottom, free.bottom, std::min(outside / kGapSoftness, 1.0f));
    const Vec2 band(UpAngle(bottom, fieldOfView) + kFrameMargin,
                    UpAngle(free.top, fieldOfView) - kFrameMargin);

    // Tilting the view down by some degrees raises every corner in it by about as many.
    const float least = band.x - up.x;
    const float most = band.y - up.y;
    const float towardsMiddle = ((band.x + band.y) - (up.x + up.y)) / 2 * centring;
    Framing framing;
    const float tilt = least <= most ? std::clamp(towardsMiddle, least, most) : (least + most) / 2;
    framing.pitch = std::clamp(pitchYaw.x + tilt, -kSteepest, kSteepest);
    const float tall = (up.y - up.x) / std::max(band.y - band.x, 1.0f);
    const float wide = (across.y - across.x) / (2 - 2 * kSideMargin);
    framing.overflow = std::max(tall, wide);
    return framing;
}
