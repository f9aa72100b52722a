/*
 * `Look` takes the lowest of three speeds: one for the road, one for whoever is in the way and one
 * for the next junction. `SpeedToReach` turns a target speed and a distance into the speed allowed
 * now, so braking starts in time. `users` is a snapshot of positions, but its `driver` pointers
 * lead to the live claims and wishes of the others. Drivers settle a junction among themselves
 * through these, and a claim counts for the next one to look at once.
 */
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"
#include "platform/traffic/TrafficDriver.h"
#include "platform/traffic/TrafficVehicle.h"
#include "platform/vehicle/VehicleTuning.h"

/// The half of `TrafficDriver` that chooses a speed. Junctions cannot lock up: a way across is
/// claimed only by the first in a queue, only when there is room beyond it, and in order of asking.

namespace {

constexpr float kUnlimited = 1000;
constexpr float kProbeSpacing = 1;

bool Contains(const std::vector<int>& lanes, int lane) {
    return std::ranges::find(lanes, lane) != lanes.end();
}

} // namespace

// The margin widens the box sideways; lengthwise the allowance is a fixed 0.5 m. The height test
// leaves out vehicles on a road 3 m or more above or below.
bool RoadUser::Covers(Vec3 point, float margin) const {
    const Vec3 offset = point - position;
    const float across = offset.x * forward.z - offset.z * forward.x;
    return std::abs(across) < halfSize.x + margin && std::abs(offset.y) < 3 &&
           std::abs(glm::dot(offset, forward)) < halfSize.y + 0.5f;
}

// `SpeedForJunction` has to run even when another speed is already 0, because it also renews the
// claims and the wish.
void TrafficDriver::Look(std::span<const RoadUser> users) {
    if (m_mode == Mode::Following)
        m_wantedSpeed = std::min({SpeedForRoad(), SpeedForOthers(users), SpeedForJunction(users)});
}

float TrafficDriver::StoppingDistance() const {
    // The last 4 m let a standing vehicle still see a little beyond its gap.
    return m_speed * m_speed / (2 * m_tuning.braking) + m_tuning.standingGap + 4;
}

/// The fastest it may go now, so as to be down to `speed` after `distance`.
float TrafficDriver::SpeedToReach(float speed, float distance) const {
    // A negative distance asks for less than `speed`: with `braking` at 4, 5 m/s and -2 m give
    // sqrt(25 - 16), which is 3 m/s. The floor turns anything lower into a stop.
    return std::sqrt(std::max(speed * speed + 2 * m_tuning.braking * distance, 0.0f));
}

float TrafficDriver::SpeedForRoad() const {
    float speed = SpeedToReach(0, m_itinerary.Legs().back().End() - m_vehicle.length);
    for (const Leg& leg : m_itinerary.Legs()) {
        // Legs further on count already. With `braking` at 4 and a pace of 1, a turn at 18 km/h
        // that starts in 20 m allows sqrt(25 + 160), about 13.6 m/s, now.
        const float limit = leg.lane->speedLimit / kKmhPerMetreSecond * m_pace;
        speed = std::min(speed, SpeedToReach(limit, std::max(leg.start, 0.0f)));
    }
    return speed;
}

float TrafficDriver::SpeedForOthers(std::span<const RoadUser> users) const {
    const float bumper = m_vehicle.length / 2;
    const float range = StoppingDistance();
    const Vec3 position = m_body.Position();
    std::vector<const RoadUser*> near;
    for (const RoadUser& user : users)
        if (user.driver != this &&
            glm::distance(user.position, position) < bumper + range + user.halfSize.y)
            near.push_back(&user);

    // Off its lane after a knock, it also has to mind what stands right before its nose.
    const Vec3 beforeNose = position + m_body.Rotation() * kForward * (bumper + 0.7f);
    // Half its own width is added to the others, so that testing points on the middle of its path
    // covers the whole vehicle.
    const float margin = m_vehicle.width / 2 + 0.15f;
    for (const RoadUser* user : near)
        if (!user->driver && user->Covers(beforeNose, margin))
            return 0;

    // Probes follow the lanes round bends, starting at the front bumper, and the first one that is
    // covered decides.
    for (float gap = 0; gap < range && !near.empty(); gap += kProbeSpacing) {
        const Vec3 point = m_itinerary.PointAt(bumper + gap);
        for (const RoadUser* user : near) {
            if (!user->Covers(point, margin))
                continue;
            // Traffic that crosses or meets it is kept apart by the junction's claims.
            const Vec3 direction = m_itinerary.DirectionAt(bumper + gap);
            if (user->driver && glm::dot(user->forward, direction) < 0.3f)
                continue;
            const float away = std::max(glm::dot(user->velocity, direction), 0.0f);
            // Assumes a little less than the other's speed. Behind one at 10 m/s, with a gap of 12
            // m, a standing gap of 2 and `braking` at 4, it may go sqrt(64 + 80), which is 12 m/s.
            return SpeedToReach(away * 0.8f, gap - m_tuning.standingGap);
        }
    }
    return kUnlimited;
}

float TrafficDriver::SpeedForJunction(std::span<const RoadUser> users) {
    const float bumper = m_vehicle.length / 2;
    // The old wish is put back further down if it still asks for the same lane, which keeps its
    // place in the order. Losing the front place or the room beyond loses that place too.
    const std::optional<Wish> wish = std::exchange(m_wish, std::nullopt);
    for (Leg& leg : m_itinerary.Legs()) {
        const float toLine = leg.start - bumper;
        if (!leg.CrossesJunction() || toLine > StoppingDistance())
            continue;
        // Held up short of the line, it lets the others go meanwhile.
        if (leg.claimed &&
            (toLine < 0 || std::min<double>(m_standingFor, Time::Now() - m_claimedAt) < 2))
            continue;
        leg.claimed = false;
        if (IsFirstAt(leg, users) && HasRoomBeyond(leg, users)) {
            // The wish must be set before `MustGiveWay`, which reads its time.
            m_wish = wish && wish->lane == leg.index ? *wish : Wish{leg.index, Time::Now()};
            leg.claimed = !MustGiveWay(leg, users);
        }
        // Stops 1 m short of the line. Returning here also keeps it from claiming a later junction
        // before this one.
        if (!leg.claimed)
            return SpeedToReach(0, toLine - 1);
        m_wish.reset();
        m_claimedAt = Time::Now();
    }
    return kUnlimited;
}

bool TrafficDriver::IsFirstAt(const Leg& crossing, std::span<const RoadUser> users) const {
    // Queues are told apart by comparing this point exactly, so lanes that fork from one stop line
    // must start at the identical point.
    const Vec3 line = crossing.lane->path.Points().front();
    const auto waitsInFront = [&](const Leg& other) {
        return other.CrossesJunction() && !other.claimed && other.start < crossing.start &&
               other.lane->path.Points().front() == line;
    };
    return std::ranges::none_of(users, [&](const RoadUser& user) {
        return user.driver && std::ranges::any_of(user.driver->m_itinerary.Legs(), waitsInFront);
    });
}

bool TrafficDriver::HasRoomBeyond(const Leg& crossing, std::span<const RoadUser> users) const {
    // Vehicles at 2 m/s or more are expected to clear the space. A length of 4.5 m and a gap of 2
    // m give probes at 0, 2, 4 and 6 m.
    for (float beyond = 0; beyond < m_vehicle.length + m_tuning.standingGap; beyond += 2) {
        const Vec3 point = m_itinerary.PointAt(crossing.End() + beyond);
        for (const RoadUser& user : users)
            if (user.driver != this && glm::length(user.velocity) < 2 && user.Covers(point, 0.8f))
                return false;
    }
    return true;
}

bool TrafficDriver::MustGiveWay(const Leg& crossing, std::span<const RoadUser> users) const {
    const std::vector<int>& conflicts = crossing.lane->conflicts;
    const auto blocks = [&](const Leg& leg) {
        return leg.claimed && Contains(conflicts, leg.index);
    };
    return std::ranges::any_of(users, [&](const RoadUser& user) {
        const TrafficDriver* other = user.driver;
        if (!other || other == this)
            return false;
        // Of two that asked at the same moment neither counts as earlier, so whichever looks first
        // gets the claim.
        const bool askedFirst = other->m_wish && other->m_wish->since < m_wish->since &&
                                Contains(conflicts, other->m_wish->lane);
        return askedFirst || std::ranges::any_of(other->m_itinerary.Legs(), blocks);
    });
}
