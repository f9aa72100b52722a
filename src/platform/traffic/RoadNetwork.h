#pragma once

#include "platform/core/Polyline.h"

#include <memory>
#include <string>
#include <vector>

class Content;

/// The city's streets as a graph: junctions, the two-way roads between them, and the one-way lanes
/// that vehicles follow, on the right. Every `int` that names one of these is an index into
/// `Junctions()`, `Roads()` or `Lanes()`. All points lie on the road surface.
class RoadNetwork {
public:
    static constexpr int kNone = -1;

    enum class Turn { Straight, Left, Right };

    struct Junction {
        std::string name;
        Vec3 position;
        std::vector<int> roads; ///< Two for a plain bend, three or four for a crossing.
        std::vector<int> lanes; ///< The lanes that lead across it.
    };

    struct Road {
        int from = kNone;
        int to = kNone;
        Polyline centre;      ///< From the middle of junction `from` to the middle of `to`.
        float width = 0;      ///< Kerb to kerb, in metres.
        float speedLimit = 0; ///< km/h.
    };

    /// Runs either along a road, from stop line to stop line, or across a junction.
    struct Lane {
        Polyline path;
        int road = kNone;     ///< kNone for a lane across a junction.
        int junction = kNone; ///< kNone for a lane along a road.
        Turn turn = Turn::Straight;
        float speedLimit = 0;       ///< km/h; lower in turns.
        std::vector<int> next;      ///< The lanes that start where this one ends.
        std::vector<int> conflicts; ///< Lanes of the same junction that cross or merge with it.
    };

    struct LanePosition {
        int lane = kNone;
        float distance = 0; ///< Metres along the lane's path.
    };

    RoadNetwork() = default;
    /// Throws ContentError.
    explicit RoadNetwork(const Content& baked);

    /// For `Resources::Load`, which keeps it across scene loads.
    static std::shared_ptr<RoadNetwork> Load(const std::string& path);

    const std::vector<Junction>& Junctions() const { return m_junctions; }
    const std::vector<Road>& Roads() const { return m_roads; }
    const std::vector<Lane>& Lanes() const { return m_lanes; }

    int FindJunction(const std::string& name) const;

    /// The closest point of a lane along a road. With a `heading`, lanes that run against it are
    /// passed over.
    LanePosition NearestLane(Vec3 position, Vec3 heading = {}) const;

    /// The shortest way along road centre lines between the road points closest to `from` and `to`.
    /// Empty when they are not connected.
    Polyline Route(Vec3 from, Vec3 to) const;

private:
    void AddRoad(const Content& baked);
    void ConnectLanes(int junction);
    void FindConflicts(const Junction& junction);
    int NearestRoad(Vec3 position) const;

    /// Where a lane along a road touches a junction.
    struct LaneEnd {
        int lane = kNone;
        int fromCentre = 0; ///< 0 is the lane beside the centre line.
        bool kerbside = false;
    };

    std::vector<Junction> m_junctions;
    std::vector<Road> m_roads;
    std::vector<Lane> m_lanes;
    std::vector<std::vector<LaneEnd>> m_arriving; ///< By junction.
    std::vector<std::vector<LaneEnd>> m_leaving;
};
