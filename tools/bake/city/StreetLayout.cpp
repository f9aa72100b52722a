/*
 * Turns the plan's streets into a network of junctions and roads, and derives from it the blocks,
 * the surface of each junction, the outer edge and a JSON description. The network is walked in
 * ways, a road index with a direction, and at each junction the walk takes the rightmost exit,
 * which closes the ways into loops with a block on their right. The constructor works in stages
 * that cannot be swapped: setbacks need all the exits, kerbs need the setbacks, and junction
 * surfaces and blocks need the kerbs.
 */
#include "bake/city/StreetLayout.h"

#include <fmt/format.h>

#include <set>

namespace bake {
namespace {

constexpr float kCornerRadius = 9;
constexpr int kCornerSteps = 4;
constexpr float kStraightLead = 32; // A road runs straight this far out of a junction.
constexpr float kCurveSpacing = 9;
constexpr float kDeckSpacing = 13;
constexpr float kBridgeClimb = 0.36f; // The share of a bridge's length that each slope takes.

Polyline CentreLine(std::vector<Vec2> points) {
    const Vec2 start = points.front();
    const Vec2 end = points.back();
    if (points.size() == 2)
        return Polyline({Lift(start), Lift(end)});
    // The curve is drawn between points moved 32 m in from the junctions, and the true ends are
    // added around it, so a road meets its junctions straight. The nearest bend must lie farther
    // out than that, or the line would turn back on itself.
    points.front() += glm::normalize(points[1] - start) * kStraightLead;
    points.back() += glm::normalize(points[points.size() - 2] - end) * kStraightLead;
    std::vector<Vec3> line{Lift(start)};
    for (Vec2 point : RoundedPath(points, kCurveSpacing))
        line.push_back(Lift(point));
    line.push_back(Lift(end));
    return Polyline(line);
}

Polyline Arched(const Polyline& level, float rise) {
    const Polyline span = level.Section(kStraightLead, level.Length() - kStraightLead);
    // At least one whole step is needed for the division below, so a bridge must have 13 m between
    // its two leads, 77 m in all.
    const int steps = static_cast<int>(span.Length() / kDeckSpacing);
    std::vector<Vec3> points{level.Points().front()};
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        // Measuring from the nearer end makes both slopes alike. With a rise of 8 the deck stands
        // at 4 where t is 0.18, and at 8 from 0.36 to 0.64.
        const float height = rise * glm::smoothstep(0.0f, kBridgeClimb, std::min(t, 1 - t));
        points.push_back(span.PointAt(t * span.Length()) + kUp * height);
    }
    points.push_back(level.Points().back());
    return Polyline(points);
}

std::string ToJson(Vec3 point) {
    return fmt::format("[{:.2f},{:.2f},{:.2f}]", point.x, point.y, point.z);
}

} // namespace

StreetLayout::StreetLayout(const Content& plan) {
    for (const Content& street : plan["streets"].Items())
        AddStreet(street, plan);
    // Waits until every street is in, because a setback depends on all the roads at the junction.
    // In setBack, x belongs to the start of the road and y to its end.
    for (int i = 0; i < std::ssize(m_roads); ++i) {
        Road& road = m_roads[i];
        road.setBack = {SetBack({i, true}), SetBack({i, false})};
        road.between = road.centre.Section(road.setBack.x, road.centre.Length() - road.setBack.y);
    }
    for (Junction& junction : m_junctions) {
        if (junction.exits.size() < 2)
            plan["streets"].Fail("a street comes to a dead end at " + junction.name);
        TraceJunction(junction);
    }
    for (const std::vector<Way>& loop : Loops(true))
        m_blocks.push_back(TraceBlock(loop));
}

// Finds a junction or adds it on first mention, so that streets which name B4 meet there. It
// returns an index because the vector may move its elements when it grows.
int StreetLayout::JunctionAt(const Content& name, const Content& grid) {
    const std::string text = name.String();
    const auto known = std::ranges::find(m_junctions, text, &Junction::name);
    if (known != m_junctions.end())
        return static_cast<int>(known - m_junctions.begin());
    if (text.size() < 2)
        name.Fail("a junction is named by its column and row, as in B4");
    m_junctions.push_back(
        {text, {grid["columns"][text.substr(0, 1)].Float(), grid["rows"][text.substr(1)].Float()}});
    return static_cast<int>(m_junctions.size()) - 1;
}

void StreetLayout::AddStreet(const Content& street, const Content& plan) {
    const Content kind = plan["roadKinds"][street["kind"].String()];
    const std::vector<Content> stops = street["through"].Items();
    // A street through three stops makes two roads. Bends are looked up by the name of the stop
    // before them.
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        Road road{.from = JunctionAt(stops[i], plan["grid"]),
                  .to = JunctionAt(stops[i + 1], plan["grid"]),
                  .kind = kind,
                  .width = kind["width"].Float(),
                  .isBridge = street.Has("rise")};
        std::vector<Vec2> points{m_junctions[road.from].position};
        const Content bends = street["bendsAfter"][m_junctions[road.from].name];
        if (bends.Exists())
            std::ranges::copy(ReadPoints(bends), std::back_inserter(points));
        points.push_back(m_junctions[road.to].position);
        road.centre = CentreLine(points);
        if (road.isBridge)
            road.centre = Arched(road.centre, street["rise"].Float());

        const int index = static_cast<int>(m_roads.size());
        m_junctions[road.from].exits.push_back({index, true});
        m_junctions[road.to].exits.push_back({index, false});
        m_roads.push_back(road);
    }
}

Polyline StreetLayout::Path(Way way) const {
    return way.forward ? m_roads[way.road].between : m_roads[way.road].between.Reversed();
}

const StreetLayout::Junction& StreetLayout::EndOf(Way way) const {
    return m_junctions[way.forward ? m_roads[way.road].to : m_roads[way.road].from];
}

Vec2 StreetLayout::Heading(Way exit) const {
    const Polyline& centre = m_roads[exit.road].centre;
    return Flat(exit.forward ? centre.DirectionAt(0) : -centre.DirectionAt(centre.Length()));
}

float StreetLayout::SetBack(Way exit) const {
    float crossing = 0;
    for (Way other : EndOf(exit.Back()).exits) {
        // A road counts as crossing when it leaves at 60 to 120 degrees from this one, which rules
        // out the road itself and one straight ahead. A crossing road 14 m wide gives 7 + 9 = 16
        // m.
        if (std::abs(glm::dot(Heading(other), Heading(exit))) < 0.5f)
            crossing = std::max(crossing, m_roads[other.road].width / 2);
    }
    return crossing + kCornerRadius;
}

StreetLayout::Way StreetLayout::RightmostAfter(Way way, bool overBridges) const {
    const Vec2 arriving = -Heading(way.Back());
    const auto turnToRight = [&](Way exit) {
        // This is the lowest angle, so turning back or taking a barred bridge loses to any real
        // turn. A right turn is about 1.57, straight on 0 and a left turn -1.57.
        if (exit == way.Back() || (m_roads[exit.road].isBridge && !overBridges))
            return -glm::pi<float>();
        return std::atan2(glm::dot(Heading(exit), RightOf(arriving)),
                          glm::dot(Heading(exit), arriving));
    };
    return std::ranges::max(EndOf(way).exits, {}, turnToRight);
}

std::vector<std::vector<StreetLayout::Way>> StreetLayout::Loops(bool overBridges) const {
    std::vector<std::vector<Way>> loops;
    std::set<Way> driven;
    for (const Junction& junction : m_junctions) {
        for (Way way : junction.exits) {
            if (driven.contains(way) || (m_roads[way.road].isBridge && !overBridges))
                continue;
            std::vector<Way>& loop = loops.emplace_back();
            // The insertion both tests and marks a way, and the walk stops at the first one
            // already driven. A lone block of four roads has eight ways and gives two loops, one
            // round the block and one round the outside.
            for (; driven.insert(way).second; way = RightmostAfter(way, overBridges))
                loop.push_back(way);
        }
    }
    return loops;
}

std::vector<Vec3> StreetLayout::Kerb(Way way) const {
    // The two ways of a road give its two kerbs.
    return Path(way).Offset(m_roads[way.road].width / 2).Points();
}

/// The kerb between the end of a way and the start of the next one round the block, without those
/// two points.
std::vector<Vec3> StreetLayout::CornerAfter(Way way) const {
    const Way next = RightmostAfter(way, true);
    const Vec2 from = Flat(Kerb(way).back());
    const Vec2 to = Flat(Kerb(next).front());
    const Vec2 arriving = -Heading(way.Back());
    if (glm::dot(arriving, Heading(next)) > 0.5f)
        return {};
    // This is where the first kerb, drawn on, comes level with the start of the next. The points
    // follow a quarter of an ellipse that bends towards it: with both legs 9 m long, the middle
    // point is 6.36 m along and 2.64 m aside.
    const Vec2 pull = from + arriving * glm::dot(to - from, arriving);
    std::vector<Vec3> points;
    for (int step = 1; step < kCornerSteps; ++step) {
        const Vec2 turn = DirectionOf(90.0f * step / kCornerSteps);
        points.push_back(Lift(from + (pull - from) * turn.x + (to - pull) * (1 - turn.y)));
    }
    return points;
}

void StreetLayout::TraceJunction(Junction& junction) const {
    // Arrives along one exit, takes the next to the right, then arrives along that one, and so
    // goes round the junction corner by corner with the surface on its left.
    Way way = junction.exits.front().Back();
    for (size_t i = 0; i < junction.exits.size(); ++i) {
        const Way next = RightmostAfter(way, true);
        junction.surface.push_back(Flat(Kerb(way).back()));
        std::ranges::transform(CornerAfter(way), std::back_inserter(junction.surface), Flat);
        junction.surface.push_back(Flat(Kerb(next).front()));
        way = next.Back();
    }
}

StreetLayout::Block StreetLayout::TraceBlock(const std::vector<Way>& loop) const {
    Block block;
    for (Way way : loop) {
        std::ranges::copy(Kerb(way), std::back_inserter(block.kerb));
        std::ranges::copy(CornerAfter(way), std::back_inserter(block.kerb));
    }
    Outline kerb;
    std::ranges::transform(block.kerb, std::back_inserter(kerb), Flat);
    block.inner = Offset(kerb, kPavementWidth);
    // A loop round the outside has a negative area, so it stays in the list of blocks but is not
    // enclosed.
    block.enclosed = Area(kerb) > 0 && std::ranges::none_of(loop, [&](Way way) {
                         return m_roads[way.road].isBridge;
                     });
    return block;
}

Outline StreetLayout::Perimeter() const {
    std::vector<Outline> outlines;
    for (const std::vector<Way>& loop : Loops(false)) {
        Outline& outline = outlines.emplace_back();
        for (Way way : loop) {
            std::ranges::transform(Path(way).Points(), std::back_inserter(outline), Flat);
            // Path stops short of the junction by the setback, so the junction's own position
            // fills in the corner.
            outline.push_back(EndOf(way).position);
        }
    }
    // The outer loop has the streets on its left, which makes its area the most negative: a lone
    // 100 m square gives 10000 and -10000. The result keeps that winding.
    return std::ranges::min(outlines, {}, Area);
}

std::string StreetLayout::ToJson() const {
    std::vector<std::string> junctions;
    // The free function needs its bake:: prefix here, as the member of the same name hides it.
    for (const Junction& junction : m_junctions)
        junctions.push_back(fmt::format(R"({{"name":"{}","position":{}}})", junction.name,
                                        bake::ToJson(Lift(junction.position))));
    std::vector<std::string> roads;
    for (const Road& road : m_roads) {
        std::vector<float> lanes;
        std::ranges::transform(road.kind["lanes"].Items(), std::back_inserter(lanes),
                               &Content::Float);
        std::vector<std::string> centre;
        // The whole centre line is written, from junction to junction, and setBack tells how much
        // of each end belongs to the crossing.
        std::ranges::transform(road.centre.Points(), std::back_inserter(centre), bake::ToJson);
        roads.push_back(
            fmt::format(R"({{"from":"{}","to":"{}","width":{},"speedLimit":{},"laneOffsets":[{}],)"
                        R"("setBack":[{},{}],"centre":[{}]}})",
                        m_junctions[road.from].name, m_junctions[road.to].name, road.width,
                        road.kind["speedLimit"].Float(), fmt::join(lanes, ","), road.setBack.x,
                        road.setBack.y, fmt::join(centre, ",")));
    }
    return fmt::format("{{\"junctions\":[\n{}],\n\"roads\":[\n{}]}}\n", fmt::join(junctions, ",\n"),
                       fmt::join(roads, ",\n"));
}

} // namespace bake
