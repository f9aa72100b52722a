/*
 * Finds a way past the vehicles near a route by weighing sideways offsets against speeds. `Choose`
 * notes where the others are and how they move, and `TimeToCrash` plays a candidate through
 * against them tick by tick. Crash time, detour and lost speed add up to a cost, and the cheapest
 * candidate wins. Nothing is kept between calls, so the caller hands its current offset back in
 * through the plan.
 */
#include "platform/vehicle/Dodge.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace {

constexpr float kHorizon = 2.4f; ///< Seconds, as are the next two.
constexpr float kTick = 0.12f;
constexpr float kLaneChange = 1.1f;
constexpr float kSlowest = 3.5f; ///< m/s; it has to keep moving to steer round anything.
constexpr float kAcceleration = 5;
constexpr float kBraking = 11;
const Vec2 kOwnHalfSize{1.5f, 3}; ///< Across and along, with room to spare.

// Another vehicle as the search began; it is taken to go straight on at that velocity, without
// turning or braking.
struct Other {
    Vec3 position;
    Vec3 velocity;
    Vec3 forward;
    Vec3 size;

    bool Meets(Vec3 point, Vec3 direction, float seconds) const {
        const Vec3 offset = point - (position + velocity * seconds);
        // 1 for the same or the opposite heading, 0 for a crossing at a right angle, where the own
        // half length of 3 m counts across the other vehicle and the half width of 1.5 m along it.
        const float parallel = std::abs(glm::dot(direction, forward));
        const float across = offset.x * forward.z - offset.z * forward.x;
        return std::abs(offset.y) < 3 &&
               std::abs(across) < size.x / 2 + glm::mix(kOwnHalfSize.y, kOwnHalfSize.x, parallel) &&
               std::abs(glm::dot(offset, forward)) <
                   size.z / 2 + glm::mix(kOwnHalfSize.x, kOwnHalfSize.y, parallel);
    }
};

/// Seconds until `dodge` ends in a crash; `kHorizon` if it does not.
float TimeToCrash(const DodgePlanner& planner, Dodge dodge, const std::vector<Other>& others) {
    const Polyline& route = planner.route;
    float along = planner.progress;
    float speed = glm::length(planner.body.Velocity());
    const float offsetNow = glm::dot(planner.body.Position() - route.PointAt(along),
                                     glm::cross(route.DirectionAt(along), kUp));
    float travelled = 0;
    for (float seconds = kTick; seconds < kHorizon; seconds += kTick) {
        speed = MoveTowards(speed, dodge.speed,
                            (dodge.speed > speed ? kAcceleration : kBraking) * kTick);
        along += speed * kTick;
        travelled += speed * kTick;
        // The move aside takes at least 1.1 s and at least 9 m, so at a steady 3.5 m/s it is still
        // unfinished when the horizon ends.
        const float across =
            glm::smoothstep(0.0f, 1.0f, std::min(seconds / kLaneChange, travelled / 9));
        const Vec3 direction = route.DirectionAt(along);
        const Vec3 point = route.PointAt(along) +
                           glm::cross(direction, kUp) * glm::mix(offsetNow, dodge.offset, across);
        for (const Other& other : others)
            if (other.Meets(point, direction, seconds))
                return seconds;
    }
    return kHorizon;
}

} // namespace

Dodge DodgePlanner::Choose(Dodge plan) const {
    const float reach = 15 + (glm::length(body.Velocity()) + 15) * kHorizon;
    std::vector<Other> others;
    for (const RigidBody* other :
         Physics::BodiesNear(body.Position(), reach, PhysicsLayer::Mask(PhysicsLayer::kVehicle))) {
        const bool behind =
            glm::dot(other->Position() - body.Position(), body.Rotation() * kForward) < -3;
        if (other != &body && &other->gameObject() != ignored && !behind)
            others.push_back({other->Position(), other->Velocity(), other->Rotation() * kForward,
                              other->Size()});
    }

    Dodge best{0, plan.speed};
    if (others.empty())
        return best;
    float lowestCost = std::numeric_limits<float>::max();
    for (const float offset : {0.0f, 2.0f, -2.0f, 4.0f, -4.0f, 6.0f, -6.0f}) {
        const float detour = std::abs(offset) * 0.5f + std::abs(offset - plan.offset) * 0.25f;
        // The detour is the least that an offset can cost, so one that is no cheaper than the best
        // so far is not played through.
        if (detour >= lowestCost || (offset != 0 && !hasRoom(offset)))
            continue;
        for (const float share : {1.0f, 0.6f, 0.35f, 0.0f}) {
            const Dodge dodge{offset, std::max(plan.speed * share, std::min(plan.speed, kSlowest))};
            const float early = kHorizon - TimeToCrash(*this, dodge, others);
            // A crash after 1.2 s adds 12 + 1.2 * 30 = 48, while slowing down adds 6 at most, so
            // braking or moving over beats a crash.
            const float cost = detour + (1 - share) * 6 + (early > 0 ? 12 + early * 30 : 0);
            if (cost < lowestCost) {
                lowestCost = cost;
                best = dodge;
            }
        }
    }
    return best;
}
