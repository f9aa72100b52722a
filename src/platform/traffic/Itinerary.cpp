/*
 * Keeps a queue of lanes around and ahead of one vehicle. `Advance` slides the legs back instead
 * of moving the vehicle, drops those far enough behind and has `Extend` refill the far end. Legs
 * point into the lanes of `m_roads`, which must outlive them.
 */
#include "platform/traffic/Itinerary.h"

#include <algorithm>

namespace {

constexpr float kHorizon = 120; ///< More than any stopping distance.
constexpr float kPreferStraightOn = 0.4f;

} // namespace

Itinerary::Itinerary(const RoadNetwork& roads, RoadNetwork::LanePosition from, float tail,
                     uint64_t seed)
    : m_roads(roads), m_tail(tail), m_random(seed) {
    // Starting 30 m along a 100 m lane, the leg runs from -30 to 70.
    m_legs.push_back({from.lane, &roads.Lanes()[from.lane], -from.distance});
    Extend();
}

void Itinerary::Advance(float metres) {
    for (Leg& leg : m_legs)
        leg.start -= metres;
    while (m_legs.size() > 1 && m_legs.front().End() < -m_tail)
        m_legs.pop_front();
    Extend();
}

void Itinerary::Extend() {
    const auto& lanes = m_roads.Lanes();
    // A crossing is not left as the last leg, so the lane it leads to is known as well.
    while (m_legs.back().End() < kHorizon || m_legs.back().CrossesJunction()) {
        const std::vector<int>& choices = m_legs.back().lane->next;
        if (choices.empty())
            return;
        auto chosen = std::ranges::find(choices, RoadNetwork::Turn::Straight,
                                        [&](int lane) { return lanes[lane].turn; });
        // Straight on gets 0.4 outright plus its share of the open pick: with three even choices,
        // 0.4 + 0.6 / 3 = 0.6.
        if (chosen == choices.end() || !m_random.Chance(kPreferStraightOn))
            chosen = choices.begin() + m_random.Range(0, static_cast<int>(choices.size()));
        m_legs.push_back({*chosen, &lanes[*chosen], m_legs.back().End()});
    }
}

const Itinerary::Leg& Itinerary::LegAt(float distance) const {
    const auto found =
        std::ranges::find_if(m_legs, [&](const Leg& leg) { return distance <= leg.End(); });
    // Beyond the last leg, as at a dead end, the last one answers.
    return found == m_legs.end() ? m_legs.back() : *found;
}

Vec3 Itinerary::PointAt(float distance) const {
    const Leg& leg = LegAt(distance);
    return leg.lane->path.PointAt(distance - leg.start);
}

Vec3 Itinerary::DirectionAt(float distance) const {
    const Leg& leg = LegAt(distance);
    return leg.lane->path.DirectionAt(distance - leg.start);
}
