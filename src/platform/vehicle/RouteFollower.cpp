#include "platform/vehicle/RouteFollower.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/Dodge.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleTuning.h"

namespace {

constexpr float kCornering = 11; ///< m/s² that it plans with; well within any car's grip.
constexpr float kBraking = 9;    ///< m/s², likewise.
constexpr float kBendSpan = 6;   ///< Metres either side over which a bend is measured.
constexpr float kEyeHeight = 0.8f;
constexpr float kStuckSeconds = 1.1f;

/// Radians by which `point` lies to the right of the vehicle's nose.
float BearingTo(const RigidBody& body, Vec3 point) {
    const Vec3 local = glm::inverse(body.Rotation()) * (point - body.Position());
    return std::atan2(glm::dot(local, kRight), local.z);
}

/// How far off a wall is along `direction`; a ramp is not one.
std::optional<float> WallDistance(const RigidBody& body, Vec3 direction, float reach) {
    const Vec3 eye = body.Position() + body.Rotation() * kUp * kEyeHeight;
    const auto hit = Physics::RaycastScenery(eye, direction, reach);
    return hit && hit->normal.y < 0.5f ? std::optional(hit->distance) : std::nullopt;
}

bool CanSee(const RigidBody& body, Vec3 point) {
    const Vec3 offset = point - body.Position();
    return !WallDistance(body, NormalizeOr(offset, kForward), glm::length(offset));
}

/// In sight, and not over a drop.
bool IsDrivable(const RigidBody& body, Vec3 point) {
    return CanSee(body, point) && Physics::RaycastScenery(point + kUp, -kUp, 2);
}

/// In m/s: slow enough to get round a wall that stands dead ahead.
float SpeedForWall(const RigidBody& body) {
    constexpr float kReach = 40;
    const auto wall = WallDistance(body, body.Rotation() * kForward, kReach);
    return wall ? std::sqrt(3 * kBraking * *wall) : std::numeric_limits<float>::max();
}

/// Steering away from walls that are close on either bow.
float FendOff(const RigidBody& body, float speed) {
    const float reach = 4.5f + 0.15f * speed;
    float steer = 0;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 bow = body.Rotation() * glm::normalize(kForward + kRight * (side * 0.4f));
        steer -= side * (1 - WallDistance(body, bow, reach).value_or(reach) / reach);
    }
    return steer * 1.5f;
}

} // namespace

void RouteFollower::SetRoute(Polyline route) {
    m_route = std::move(route);
    m_progress = 0;
}

DrivingInput RouteFollower::Drive(const VehicleController& vehicle, float speedLimit,
                                  float seconds) {
    if (m_route.Length() <= 0)
        return {.brake = 1, .handbrake = 1};
    const RigidBody& body = vehicle.rigidBody();
    const float speed = vehicle.ForwardSpeed() / kKmhPerMetreSecond;
    // Only the stretch just ahead counts, or a route that crosses itself would be cut short.
    m_progress += m_route.Section(m_progress, m_progress + 30).Project(body.Position());

    float lookAhead = std::min(5 + 0.35f * std::abs(speed), 25.0f);
    while (lookAhead > 3 && !CanSee(body, m_route.PointAt(m_progress + lookAhead)))
        lookAhead *= 0.6f;
    const Vec3 onRoute = m_route.PointAt(m_progress + lookAhead);
    const Vec3 right = glm::cross(m_route.DirectionAt(m_progress + lookAhead), kUp);
    const auto hasRoom = [&](float offset) {
        return IsDrivable(body, onRoute + right * (offset + std::copysign(1.2f, offset)));
    };
    const float planned = std::min(speedLimit / kKmhPerMetreSecond, SafeSpeed(vehicle));
    const Dodge dodge =
        DodgePlanner{body, m_route, m_progress, quarry.Get(), hasRoom}.Choose({m_offset, planned});
    m_offset = dodge.offset;

    const Vec3 aim = onRoute + right * m_offset;
    const float bearing = BearingTo(body, aim);
    const float forBearing = glm::mix(100.0f, 8.0f, std::sqrt(Clamp01(std::abs(bearing) / 0.9f)));
    const float wanted = std::min({dodge.speed, forBearing, SpeedForWall(body)});
    if (IsBackingOut(speed, wanted > 2, seconds))
        return {.brake = 1, .steer = bearing > 0 ? -1.0f : 1.0f};

    return {.throttle = Clamp01(wanted - speed),
            .brake = speed > 1.5f ? Clamp01((speed - wanted - 0.5f) / 3) : 0,
            .steer = std::clamp(SteerTowards(vehicle, aim) + FendOff(body, speed), -1.0f, 1.0f)};
}

/// In m/s: slow enough to brake for every bend within stopping distance.
float RouteFollower::SafeSpeed(const VehicleController& vehicle) const {
    const float speed = vehicle.Speed() / kKmhPerMetreSecond;
    const float horizon = std::min(speed * speed / (2 * kBraking) + 10, Remaining());
    float safe = std::numeric_limits<float>::max();
    for (float ahead = 0; ahead < horizon; ahead += 3) {
        const float at = m_progress + ahead;
        const Vec3 before = m_route.DirectionAt(at - kBendSpan);
        const Vec3 after = m_route.DirectionAt(at + kBendSpan);
        const float bend = std::abs(std::atan2(before.x * after.z - before.z * after.x,
                                               before.x * after.x + before.z * after.z));
        const float radius = 2 * kBendSpan / std::max(bend, 0.001f);
        safe = std::min(safe, std::sqrt(kCornering * radius + 2 * kBraking * ahead));
    }
    return safe;
}

/// The steering for the arc that passes through `point`.
float RouteFollower::SteerTowards(const VehicleController& vehicle, Vec3 point) const {
    const RigidBody& body = vehicle.rigidBody();
    const float bearing = BearingTo(body, point);
    if (std::abs(bearing) > 1.2f)
        return glm::sign(bearing);
    const float distance = std::max(glm::distance(point, body.Position()), 3.0f);
    return 2 * std::sin(bearing) / distance * vehicle.TurnRadius(vehicle.Speed());
}

bool RouteFollower::IsBackingOut(float speed, bool wantsToMove, float seconds) {
    if (m_backOutLeft > 0) {
        m_backOutLeft -= seconds;
        return true;
    }
    if (speed > 9)
        m_backOuts = 0;
    m_stuckFor = wantsToMove && std::abs(speed) < 1.5f ? m_stuckFor + seconds : 0;
    if (m_stuckFor > kStuckSeconds) {
        m_stuckFor = 0;
        m_backOutLeft = 1.2f + 0.4f * static_cast<float>(m_backOuts++ % 3);
    }
    return false;
}
