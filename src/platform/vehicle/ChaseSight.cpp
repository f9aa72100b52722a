#include "platform/vehicle/ChaseSight.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <array>

namespace chase {
namespace {

constexpr float kAboveRoof = 0.2f; ///< Metres, where the look for traffic starts.
constexpr float kLookAhead = 0.5f; ///< Seconds.
/// The tag of the city's garden plants, which the renderer lays flat under the car.
constexpr const char* kShrubs = "Shrubs";
/// Metres past a plant that lies flat, from where sight looks on.
constexpr float kPastLeaf = 0.02f;
/// A ray meets a plant's leaves going in and coming out, so this passes four plants that lie flat;
/// past more, the car counts as hidden.
constexpr int kMostLeaves = 8;

/// A trunk or a pole flicks past too quickly to be worth jumping in front of.
bool IsThin(Vec3 focus, const RaycastHit& hit, Vec3 across) {
    return std::ranges::none_of(std::array{across, -across}, [&](Vec3 shift) {
        const Vec3 beside = NormalizeOr(hit.point + shift - focus, kUp);
        return Physics::RaycastView(focus, beside, hit.distance + 2).has_value();
    });
}

/// Whether scenery or props hide the point `from` from `eye`, past plants that lie flat.
bool Hides(Vec3 from, Vec3 eye, const Flattening& flat) {
    const Vec3 way = NormalizeOr(eye - from, kUp);
    float left = glm::distance(from, eye);
    for (int leaves = 0; leaves < kMostLeaves; ++leaves) {
        const auto hit = Physics::RaycastSight(from, way, left);
        if (!hit || hit->gameObject->tag != kShrubs || !flat.IsFlat(hit->point))
            return hit.has_value();
        from = hit->point + way * kPastLeaf;
        left -= hit->distance + kPastLeaf;
        if (left <= 0)
            return false;
    }
    return true;
}

} // namespace

Flattening FlatteningUnder(const VehicleController& vehicle) {
    const Transform& body = vehicle.transform();
    const float halfWidth = vehicle.size.x / 2;
    // Metres below the car's origin, where its wheels meet the ground: its tyres are drawn sunk
    // about as far, and the plants lie down to there.
    constexpr float kBelow = 0.15f;
    // So that the segment's radius takes in the body's corners with a hand's breadth to spare.
    constexpr float kRoomPerHalfWidth = 1.5f;
    return {.foot = body.Position() - kUp * kBelow,
            .reach = body.Forward() * std::max(vehicle.size.z / 2 - halfWidth, 0.0f),
            .radius = halfWidth * kRoomPerHalfWidth};
}

float Clearance(Vec3 focus, Vec3 direction, float wanted) {
    const Vec3 across = NormalizeOr(glm::cross(direction, kUp), kRight);
    const Vec3 side = across * kWallMargin;
    const float reach = wanted + kWallMargin;
    float clear = reach;
    for (const Vec3& offset : {side, -side, kUp * kWallMargin, -kUp * kWallMargin}) {
        const Vec3 ray = glm::normalize(direction * reach + offset);
        const auto hit = Physics::RaycastView(focus, ray, reach);
        if (hit && !IsThin(focus, *hit, across))
            clear = std::min(clear, hit->distance);
    }
    return std::max(clear - kWallMargin, 0.1f);
}

int HiddenPoints(const VehicleController& vehicle, Vec3 eye, Vec3 shift) {
    const Mat4& body = vehicle.transform().WorldMatrix();
    const Vec3 half = vehicle.size * Vec3(0.4f, 1, 0.4f);
    const float roof = vehicle.size.y * 0.85f;
    const float low = vehicle.size.y * 0.2f;
    const float middle = vehicle.size.y * 0.5f;
    const std::array<Vec3, kPoints> points{
        Vec3(half.x, roof, half.z),   Vec3(-half.x, roof, half.z), Vec3(half.x, roof, -half.z),
        Vec3(-half.x, roof, -half.z), Vec3(half.x, low, half.z),   Vec3(-half.x, low, half.z),
        Vec3(half.x, low, -half.z),   Vec3(-half.x, low, -half.z), Vec3(0, middle, half.z),
        Vec3(0, middle, -half.z),     Vec3(half.x, middle, 0),     Vec3(-half.x, middle, 0)};
    Flattening flat = FlatteningUnder(vehicle);
    flat.foot += shift;
    return static_cast<int>(std::ranges::count_if(
        points, [&](Vec3 point) { return Hides(Vec3(body * Vec4(point, 1)) + shift, eye, flat); }));
}

bool TrafficBetween(const VehicleController& vehicle, Vec3 eye) {
    const Vec3 roof = vehicle.transform().Position() + kUp * (vehicle.size.y + kAboveRoof);
    const auto hit = Physics::Raycast(roof, NormalizeOr(eye - roof, kUp), glm::distance(roof, eye),
                                      PhysicsLayer::Mask(PhysicsLayer::kVehicle));
    return hit && hit->gameObject->GetComponentInParent<VehicleController>() != &vehicle;
}

float SightedLift(const VehicleController& vehicle, Vec3 eye, float lift) {
    const int risen = HiddenPoints(vehicle, eye + kUp * lift);
    if (risen == 0)
        return lift;
    const int hidden = HiddenPoints(vehicle, eye);
    if (risen <= hidden)
        return lift;
    return HiddenPoints(vehicle, eye + kUp * (lift / 2)) <= hidden ? lift / 2 : 0;
}

Vec3 FocusAhead(const VehicleController& vehicle, Vec3 focus) {
    const Vec3 velocity = vehicle.rigidBody().Velocity();
    const float travel = glm::length(velocity) * kLookAhead;
    if (travel < 0.1f)
        return focus;
    const Vec3 way = velocity / glm::length(velocity);
    const float reach = vehicle.size.z / 2;
    const auto hit = Physics::RaycastScenery(focus, way, travel + reach);
    return focus + way * (hit ? std::max(hit->distance - reach, 0.0f) : travel);
}

} // namespace chase
