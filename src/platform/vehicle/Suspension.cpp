/*
 * Holds a body up on its wheels by ray casts along the body's down axis, in two stages. First a
 * bump stop is found for each attached wheel that will meet ground within the step, and they are
 * solved together as impulses on the body. Then each wheel gets a spring and damper force from the
 * velocity those impulses have left. The second stage also writes each wheel's contact and lift,
 * and gathers the footing that is returned.
 */
#include "platform/vehicle/Suspension.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/WheelCollider.h"

#include <glm/gtc/constants.hpp>

namespace {

// The ray starts this far above the hub, so ground that has already risen past the hub is still
// found.
constexpr float kRayAboveHub = 0.5f;
// At 0.5, ground tilted 60 degrees or more from the body's floor counts as a wall and carries
// nothing.
constexpr float kSteepestGround = 0.5f; ///< The cosine between the body's up and what it rolls on.
constexpr float kFastestPushOut = 0.8f; ///< m/s, when a kerb puts a wheel past its bump stop.
constexpr int kBumpStopPasses = 4;

/// The ground that a wheel will meet by the end of the step.
struct BumpStop {
    // The hub, not the spot on the ground: speed is measured and the impulse applied here.
    Vec3 point;
    Vec3 normal;
    // Metres per second towards the ground that are still allowed; negative when the wheel has to
    // move out.
    float fastestApproach = 0;
    float impulse = 0;
};

struct Strut {
    Vec3 hub;
    Vec3 up;
    float radius = 0;

    std::optional<RaycastHit> Probe(Vec3 shift, float below) const {
        auto hit = Physics::RaycastScenery(hub + shift + up * kRayAboveHub, -up,
                                           kRayAboveHub + radius + below);
        return hit && glm::dot(hit->normal, up) > kSteepestGround ? hit : std::nullopt;
    }
};

void Spring(RigidBody& body, WheelCollider& wheel, const Strut& strut, float mass,
            const VehicleTuning::Suspension& tuning) {
    const auto hit = strut.Probe({}, tuning.droop);
    wheel.contact.grounded = hit.has_value();
    // Zero when the tyre just touches with the hub at its rest position. With a radius of 0.35 and
    // a hit at 0.80, lift is 0.5 + 0.35 - 0.80 = 0.05 m.
    wheel.lift = hit ? kRayAboveHub + wheel.radius - hit->distance : -tuning.droop;
    if (!hit)
        return;
    wheel.contact.point = hit->point;
    wheel.contact.normal = hit->normal;

    const float rate = glm::two_pi<float>() * tuning.frequency;
    const float closing = -glm::dot(body.VelocityAt(strut.hub), hit->normal);
    // An acceleration, not a force. At zero lift it equals gravity, so a level body on all its
    // wheels rests with them where they were placed. The cap on closing speed keeps a hard landing
    // from turning the damper into a kick.
    const float push = -Physics::kGravity.y + rate * rate * std::min(wheel.lift, tuning.travel) +
                       2 * tuning.damping * rate * std::min(closing, 3.0f);
    // The floor at zero lets the spring push but not hold the body down to the ground.
    body.AddForceAt(hit->normal * (mass * std::max(push, 0.0f)), strut.hub);
}

/// Looks a step ahead, so that a landing or the foot of a ramp is taken on the wheels at any speed
/// and never on the hull, where it would count as a crash.
std::optional<BumpStop> FindBumpStop(const RigidBody& body, const Strut& strut, float travel) {
    const Vec3 move = body.VelocityAt(strut.hub) * Time::kFixedStep;
    const float rise = glm::dot(move, strut.up);
    // The ray is shifted by the sideways part of the move and lengthened only by a drop.
    const auto hit = strut.Probe(move - strut.up * rise, std::max(-rise, 0.0f));
    if (!hit)
        return std::nullopt;
    const Vec3 lowest = strut.hub - strut.up * (strut.radius - travel);
    const float gap = glm::dot(lowest - hit->point, hit->normal);
    // The gap may just be used up by the end of the step: 0.1 m over a step of 0.02 s would allow
    // 5 m/s.
    return BumpStop{strut.hub, hit->normal, std::max(gap / Time::kFixedStep, -kFastestPushOut)};
}

void Resolve(RigidBody& body, std::vector<BumpStop>& stops) {
    // An impulse at one wheel changes the speed at the others, hence several passes.
    for (int pass = 0; pass < kBumpStopPasses; ++pass) {
        for (BumpStop& stop : stops) {
            const float excess =
                -glm::dot(body.VelocityAt(stop.point), stop.normal) - stop.fastestApproach;
            // A later pass may take back what an earlier one gave, but no more, so the total stays
            // at or above zero: after 200, a wish for -300 yields -200.
            const float impulse =
                std::max(excess * body.MassAt(stop.point, stop.normal), -stop.impulse);
            stop.impulse += impulse;
            if (impulse != 0)
                body.AddImpulseAt(stop.normal * impulse, stop.point);
        }
    }
}

} // namespace

Footing CarryOnWheels(RigidBody& body, std::span<const Ref<WheelCollider>> wheels,
                      const VehicleTuning::Suspension& tuning) {
    const Vec3 origin = body.Position();
    const Quat rotation = body.Rotation();
    const auto strutOf = [&](const WheelCollider& wheel) {
        return Strut{origin + rotation * wheel.transform().LocalPosition(), rotation * kUp,
                     wheel.radius};
    };

    std::vector<BumpStop> stops;
    for (const auto& wheel : wheels)
        if (!wheel->detached)
            if (const auto stop = FindBumpStop(body, strutOf(*wheel), tuning.travel))
                stops.push_back(*stop);
    Resolve(body, stops);

    Footing footing;
    Vec3 normals(0);
    // Detached wheels still count in the divisor, so a car with three of four wheels is carried at
    // 0.75 of its weight at zero lift and sags.
    const float share = 1 / static_cast<float>(std::max<size_t>(wheels.size(), 1));
    for (const auto& wheel : wheels) {
        if (wheel->detached)
            continue;
        Spring(body, *wheel, strutOf(*wheel), body.Mass() * share, tuning);
        if (wheel->contact.grounded) {
            footing.share += share;
            normals += wheel->contact.normal;
        }
    }
    footing.normal = NormalizeOr(normals, kUp);
    return footing;
}
