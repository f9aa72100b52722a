/*
 * Builds small road networks from JSON text and checks their lanes, turn conflicts, routes and
 * refusals. Road writes one road, Parse joins several to a fixed set of junctions, and Village is
 * the layout that the lane and route tests share. Turns are lanes too: an approach lane lists them
 * by index in next, and each leads on to a lane that leaves the junction.
 */
#include "platform/traffic/RoadNetwork.h"

#include "platform/core/Content.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using Turn = RoadNetwork::Turn;

// Doubled braces come out of fmt as single ones. The lane offset of 3 and set-back of 10 decide
// where lanes end.
std::string Road(const std::string& from, const std::string& to, const std::string& centre) {
    return fmt::format(R"({{"from":"{}","to":"{}","centre":[{}],"width":12,"speedLimit":50,)"
                       R"("laneOffsets":[3],"setBack":[10,10]}})",
                       from, to, centre);
}

RoadNetwork Parse(const std::vector<std::string>& roads) {
    constexpr auto kJunctions = R"([
        {"name":"O","position":[0,0,0]}, {"name":"A","position":[0,0,-100]},
        {"name":"B","position":[0,0,100]}, {"name":"C","position":[100,0,0]},
        {"name":"Y","position":[900,0,0]}, {"name":"Z","position":[990,0,0]}])";
    return RoadNetwork(Content::Parse(
        fmt::format(R"({{"junctions":{},"roads":[{}]}})", kJunctions, fmt::join(roads, ",")),
        "roads.json"));
}

/// A T at O, a long way round from B to C, and a road that joins nothing.
RoadNetwork Village() {
    return Parse({Road("A", "O", "[0,0,-100],[0,0,0]"), Road("O", "B", "[0,0,0],[0,0,100]"),
                  Road("C", "O", "[100,0,0],[0,0,0]"),
                  Road("B", "C", "[0,0,100],[0,0,300],[300,0,300],[300,0,0],[100,0,0]"),
                  Road("Y", "Z", "[900,0,0],[990,0,0]")});
}

TEST(RoadNetwork, LanesKeepRightAndLeadOnWithoutTurningBack) {
    const RoadNetwork roads = Village();
    const auto& lanes = roads.Lanes();
    // C, at +x, is a left turn from here, so the lane towards +z runs at x = -3. The point at x =
    // 2 is nearer the oncoming lane, so the heading has to decide.
    const auto& approach = lanes.at(roads.NearestLane({2, 0, -50}, kForward).lane);
    EXPECT_LT(glm::distance(approach.path.Points().back(), Vec3(0, 0, -10) + kRight * 3.0f), 0.01);

    std::vector<Turn> turns;
    for (int next : approach.next) {
        turns.push_back(lanes[next].turn);
        const auto& onward = lanes.at(lanes[next].next.at(0));
        EXPECT_EQ(lanes[next].path.Points().front(), approach.path.Points().back());
        EXPECT_EQ(lanes[next].path.Points().back(), onward.path.Points().front());
    }
    // Order counts here, and a turn back towards A would show up as an extra entry.
    EXPECT_EQ(turns, (std::vector{Turn::Straight, Turn::Left}));
}

TEST(RoadNetwork, OncomingTrafficConflictsWithALeftTurnButNotWithGoingStraight) {
    const RoadNetwork roads = Village();
    const auto& lanes = roads.Lanes();
    const auto& approach = lanes.at(roads.NearestLane({0, 0, -50}, kForward).lane);
    const int oncoming = lanes.at(roads.NearestLane({0, 0, 50}, -kForward).lane).next.at(0);
    ASSERT_EQ(lanes[oncoming].turn, Turn::Straight);
    // The bool compares as 1 or 0: a left turn must list the oncoming lane exactly once, going
    // straight not at all.
    for (int next : approach.next)
        EXPECT_EQ(std::ranges::count(lanes[next].conflicts, oncoming),
                  lanes[next].turn == Turn::Left);
}

TEST(RoadNetwork, RoutesTakeTheShortestWay) {
    const struct {
        Vec3 from, to;
        float length;
    } cases[] = {
        {{4, 0, -20}, {4, 0, -70}, 50},  // Backwards along one road.
        {{0, 0, 90}, {90, 0, 0}, 180},   // Through the T, not the long way round.
        {{0, 0, -50}, {0, 0, 200}, 250}, // Into the long road at its start...
        {{0, 0, -50}, {200, 0, 0}, 250}, // ...or at its end.
        {{0, 0, -50}, {950, 0, 0}, 0},   // Not connected.
    };
    const RoadNetwork roads = Village();
    for (const auto& [from, to, length] : cases) {
        // The second case is 90 to O plus 90 towards C, where the way round through B would take
        // 1020. Without a connection the route is empty and its length 0.
        EXPECT_NEAR(roads.Route(from, to).Length(), length, 0.01);
        EXPECT_NEAR(roads.Route(to, from).Length(), length, 0.01);
    }
}

TEST(RoadNetwork, RefusesARoadThatLeadsNowhere) {
    // Q is not among the junctions; the road below has a single centre point and so no direction.
    EXPECT_THROW(Parse({Road("O", "Q", "[0,0,0],[0,0,100]")}), ContentError);
    EXPECT_THROW(Parse({Road("O", "B", "[0,0,0]")}), ContentError);
}

} // namespace
