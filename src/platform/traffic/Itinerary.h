#pragma once

#include "platform/core/RandomStream.h"
#include "platform/traffic/RoadNetwork.h"

#include <deque>

/// The lanes that one vehicle is on and will take next, chosen by chance. Distances are metres
/// from the middle of the vehicle, negative behind it.
class Itinerary {
public:
    struct Leg {
        int index = RoadNetwork::kNone;
        const RoadNetwork::Lane* lane = nullptr;
        float start = 0;
        bool claimed = false; ///< A way across a junction that the vehicle has the right to take.

        float End() const { return start + lane->path.Length(); }
        bool CrossesJunction() const { return lane->junction != RoadNetwork::kNone; }
    };

    /// A leg is kept until it is `tail` behind.
    Itinerary(const RoadNetwork& roads, RoadNetwork::LanePosition from, float tail, uint64_t seed);

    void Advance(float metres);

    std::deque<Leg>& Legs() { return m_legs; }
    const std::deque<Leg>& Legs() const { return m_legs; }
    const Leg& LegAt(float distance) const;
    Vec3 PointAt(float distance) const;
    Vec3 DirectionAt(float distance) const;

private:
    void Extend();

    const RoadNetwork& m_roads;
    std::deque<Leg> m_legs;
    float m_tail;
    RandomStream m_random;
};
