/*
 * Builds a graph of lanes from baked roads, and answers which lane is nearest and how to get from
 * one point to another. `AddRoad` lays the lanes of a road and notes where they arrive and leave;
 * `ConnectLanes` uses those notes to add crossing lanes, which `FindConflicts` then compares.
 * Lanes, roads and junctions refer to each other by index, so their order must not change. `Route`
 * ignores lanes and searches over junctions and road centre lines.
 */
#include "platform/traffic/RoadNetwork.h"

#include "platform/scene/Resources.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr float kTurnSpeed = 25;     // km/h
constexpr float kStraightCos = 0.8f; // Bends of less than about 37 degrees are not turns.
constexpr float kClearance = 2.8f;   // Lanes closer than this cannot be used at the same time.
constexpr int kCurveSteps = 8;

float Gap(const Polyline& path, Vec3 position) {
    return glm::distance(path.PointAt(path.Project(position)), position);
}

/// A cubic curve that leaves the end of `in` and joins the start of `out` without a kink.
Polyline Link(const Polyline& in, const Polyline& out) {
    const Vec3 a = in.Points().back();
    const Vec3 d = out.Points().front();
    // The inner control points lie 0.4 of the gap from the ends, along the lanes' directions: over
    // a straight 10 m, at 4 and 6.
    const float reach = glm::distance(a, d) * 0.4f;
    const Vec3 b = a + in.DirectionAt(in.Length()) * reach;
    const Vec3 c = d - out.DirectionAt(0) * reach;
    std::vector<Vec3> points;
    for (int step = 0; step <= kCurveSteps; ++step) {
        const float t = static_cast<float>(step) / kCurveSteps;
        const float s = 1 - t;
        // Step 0 gives exactly `a`, so curves that leave one lane have equal first points, which
        // `FindConflicts` compares.
        points.push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
    return Polyline(points);
}

RoadNetwork::Turn TurnBetween(const Polyline& in, const Polyline& out) {
    const Vec3 before = in.DirectionAt(in.Length());
    const Vec3 after = out.DirectionAt(0);
    if (glm::dot(before, after) > kStraightCos) {
        return RoadNetwork::Turn::Straight;
    }
    // Going +z and then +x gives a cross product with y = 1, which is a left turn when y is up.
    return glm::cross(before, after).y > 0 ? RoadNetwork::Turn::Left : RoadNetwork::Turn::Right;
}

/// Appends the stretch of `path` between two distances, in that order.
void Append(std::vector<Vec3>& points, const Polyline& path, float from, float to) {
    const Polyline part = from <= to ? path.Section(from, to) : path.Section(to, from).Reversed();
    points.insert(points.end(), part.Points().begin(), part.Points().end());
}

float DistanceOfEnd(const RoadNetwork::Road& road, int junction) {
    return road.from == junction ? 0 : road.centre.Length();
}

int OtherEnd(const RoadNetwork::Road& road, int junction) {
    return road.from == junction ? road.to : road.from;
}

} // namespace

RoadNetwork::RoadNetwork(const Content& baked) {
    for (const Content& junction : baked["junctions"].Items()) {
        m_junctions.push_back({junction["name"].String(), junction["position"].AsVec3()});
    }
    m_arriving.resize(m_junctions.size());
    m_leaving.resize(m_junctions.size());
    for (const Content& road : baked["roads"].Items()) {
        AddRoad(road);
    }
    // Waits until the roads are in: a junction needs its full set of lane ends, and road lanes
    // must come before crossing lanes in `m_lanes` for `NearestLane`.
    for (size_t i = 0; i < m_junctions.size(); ++i) {
        ConnectLanes(static_cast<int>(i));
        FindConflicts(m_junctions[i]);
    }
}

std::shared_ptr<RoadNetwork> RoadNetwork::Load(const std::string& path) {
    return std::make_shared<RoadNetwork>(Resources::Table(path));
}

void RoadNetwork::AddRoad(const Content& baked) {
    std::vector<Vec3> points;
    for (const Content& point : baked["centre"].Items()) {
        points.push_back(point.AsVec3());
    }
    const Road road{FindJunction(baked["from"].String()), FindJunction(baked["to"].String()),
                    Polyline(points), baked["width"].Float(), baked["speedLimit"].Float()};
    const Vec2 setBack = baked["setBack"].AsVec2();
    // An unknown junction name gives `kNone`, and set-backs as long as the road leave no room for
    // lanes. The code below indexes by both ends, so it counts on `Fail` not returning.
    if (road.from == kNone || road.to == kNone || road.centre.Length() <= setBack.x + setBack.y) {
        baked.Fail("does not lead from one junction to another");
    }
    const int index = static_cast<int>(m_roads.size());
    m_roads.push_back(road);

    // A 100 m road with set-backs of 8 and 12 gets lanes from 8 to 88; crossing curves bridge the
    // rest.
    const Polyline between = road.centre.Section(setBack.x, road.centre.Length() - setBack.y);
    const std::vector<Content> offsets = baked["laneOffsets"].Items();
    for (int start : {road.from, road.to}) {
        m_junctions[start].roads.push_back(index);
        // Reversing the line lets one list of offsets serve both directions, on the same side
        // relative to travel.
        const Polyline centre = start == road.from ? between : between.Reversed();
        for (size_t i = 0; i < offsets.size(); ++i) {
            // Taken before the push, so the size is the index of the new lane. Offsets run from
            // the centre outwards; a sole lane is both innermost and kerbside.
            const LaneEnd end{static_cast<int>(m_lanes.size()), static_cast<int>(i),
                              i + 1 == offsets.size()};
            m_lanes.push_back({.path = centre.Offset(offsets[i].Float()),
                               .road = index,
                               .speedLimit = road.speedLimit});
            m_leaving[start].push_back(end);
            m_arriving[OtherEnd(road, start)].push_back(end);
        }
    }
}

void RoadNetwork::ConnectLanes(int junction) {
    // Puts a new lane between the two, so that `next` leads from road lane to crossing lane to
    // road lane. It works by index, as growing `m_lanes` can move its elements.
    const auto link = [&](const LaneEnd& in, const LaneEnd& out, Turn turn) {
        const float limit = std::min(m_lanes[in.lane].speedLimit, m_lanes[out.lane].speedLimit);
        const int index = static_cast<int>(m_lanes.size());
        m_lanes.push_back({.path = Link(m_lanes[in.lane].path, m_lanes[out.lane].path),
                           .junction = junction,
                           .turn = turn,
                           .speedLimit = turn == Turn::Straight ? limit : kTurnSpeed,
                           .next = {out.lane}});
        m_lanes[in.lane].next.push_back(index);
        m_junctions[junction].lanes.push_back(index);
    };
    const bool isBend = m_junctions[junction].roads.size() == 2;
    for (const LaneEnd& in : m_arriving[junction]) {
        for (const LaneEnd& out : m_leaving[junction]) {
            // There is no turning back on the same road. Lanes into a junction with a single road
            // thus keep an empty `next`, where `Itinerary::Extend` stops.
            if (m_lanes[in.lane].road == m_lanes[out.lane].road) {
                continue;
            }
            const Turn turn = TurnBetween(m_lanes[in.lane].path, m_lanes[out.lane].path);
            const bool inner = in.fromCentre == 0 && out.fromCentre == 0;
            const bool outer = in.kerbside && out.kerbside;
            const bool keepsLane = turn == Turn::Straight || isBend;
            // Between two-lane roads, straight on joins inner to inner and outer to outer, a left
            // turn only the inner lanes, a right turn only the outer. A sole lane counts as both,
            // so it may go any way. At a bend lanes pair up as if straight.
            if (keepsLane ? inner || outer : (turn == Turn::Left ? inner : outer)) {
                link(in, out, turn);
            }
        }
    }
}

void RoadNetwork::FindConflicts(const Junction& junction) {
    for (int a : junction.lanes) {
        for (int b : junction.lanes) {
            const Polyline& path = m_lanes[a].path;
            const Polyline& other = m_lanes[b].path;
            // Lanes that fork from one stop line are used one after the other anyway.
            if (a >= b || path.Points().front() == other.Points().front()) {
                continue;
            }
            const auto near = [&](Vec3 point) { return Gap(other, point) < kClearance; };
            if (std::ranges::any_of(path.Points(), near)) {
                m_lanes[a].conflicts.push_back(b);
                m_lanes[b].conflicts.push_back(a);
            }
        }
    }
}

int RoadNetwork::FindJunction(const std::string& name) const {
    const auto found = std::ranges::find(m_junctions, name, &Junction::name);
    return found == m_junctions.end() ? kNone : static_cast<int>(found - m_junctions.begin());
}

RoadNetwork::LanePosition RoadNetwork::NearestLane(Vec3 position, Vec3 heading) const {
    LanePosition best;
    float bestGap = kFar;
    // Crossing lanes have no road and follow the road lanes, so the first of them ends the search.
    for (size_t i = 0; i < m_lanes.size() && m_lanes[i].road != kNone; ++i) {
        const Polyline& path = m_lanes[i].path;
        const float distance = path.Project(position);
        const float gap = glm::distance(path.PointAt(distance), position);
        // Oncoming lanes are left out; a zero heading gives a dot of 0 and accepts either
        // direction.
        if (gap < bestGap && glm::dot(path.DirectionAt(distance), heading) >= 0) {
            bestGap = gap;
            best = {static_cast<int>(i), distance};
        }
    }
    return best;
}

// Needs at least one road, which `Route` checks first: an empty list would still give index 0.
int RoadNetwork::NearestRoad(Vec3 position) const {
    const auto gap = [&](const Road& road) { return Gap(road.centre, position); };
    return static_cast<int>(std::ranges::min_element(m_roads, {}, gap) - m_roads.begin());
}

Polyline RoadNetwork::Route(Vec3 from, Vec3 to) const {
    if (m_roads.empty()) {
        return {};
    }
    const Road& first = m_roads[NearestRoad(from)];
    const Road& last = m_roads[NearestRoad(to)];
    const float start = first.centre.Project(from);
    const float end = last.centre.Project(to);
    std::vector<Vec3> points;
    if (&first == &last) {
        Append(points, first.centre, start, end);
        return Polyline(points);
    }

    // Searching outwards from the goal leaves each junction knowing the road that leads there.
    std::vector<float> remaining(m_junctions.size(), kFar);
    std::vector<int> onward(m_junctions.size(), kNone);
    std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>>
        open;
    for (int junction : {last.from, last.to}) {
        // With the goal 30 m along a 100 m road, `from` starts at 30 and `to` at 70.
        remaining[junction] = std::abs(DistanceOfEnd(last, junction) - end);
        open.emplace(remaining[junction], junction);
    }
    while (!open.empty()) {
        const auto [distance, junction] = open.top();
        open.pop();
        for (int road : m_junctions[junction].roads) {
            const int neighbour = OtherEnd(m_roads[road], junction);
            const float total = distance + m_roads[road].centre.Length();
            // An entry outdated by a shorter way stays queued, but its larger distance can improve
            // nothing.
            if (total < remaining[neighbour]) {
                remaining[neighbour] = total;
                onward[neighbour] = road;
                open.emplace(total, neighbour);
            }
        }
    }
    // One end is enough to test, since the road itself joins it to the other.
    if (remaining[first.from] == kFar) {
        return {};
    }

    // From 20 m along a 100 m road, with 150 to go from `from` and 60 from `to`, it is 170 against
    // 140, so the route heads for `to`.
    const bool backwards =
        start + remaining[first.from] < first.centre.Length() - start + remaining[first.to];
    int at = backwards ? first.from : first.to;
    Append(points, first.centre, start, DistanceOfEnd(first, at));
    while (onward[at] != kNone) {
        const Road& road = m_roads[onward[at]];
        const int next = OtherEnd(road, at);
        Append(points, road.centre, DistanceOfEnd(road, at), DistanceOfEnd(road, next));
        at = next;
    }
    Append(points, last.centre, DistanceOfEnd(last, at), end);
    return Polyline(points);
}
