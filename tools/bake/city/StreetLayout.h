#pragma once

#include "bake/city/Outline.h"
#include "platform/core/Polyline.h"

#include <string>

namespace bake {

constexpr float kPavementWidth = 5.5f;

/// The streets of the plan, worked out: where each road runs, the shape of each junction, and the
/// blocks that the roads enclose. Streets meet on the plan's grid, at right angles.
class StreetLayout {
public:
    struct Road {
        int from = 0;
        int to = 0;
        Content kind; ///< An entry of the plan's "roadKinds".
        float width = 0;
        bool isBridge = false;
        Polyline centre;
        Vec2 setBack;     ///< How much of `centre` lies inside the junction at each end.
        Polyline between; ///< The rest of `centre`.
    };

    /// A road as driven in one direction.
    struct Way {
        int road = 0;
        bool forward = true;

        Way Back() const { return {road, !forward}; }
        auto operator<=>(const Way&) const = default;
    };

    struct Junction {
        std::string name;
        Vec2 position;
        std::vector<Way> exits;
        Outline surface;
    };

    /// One loop of kerb, with the roads on its left.
    struct Block {
        std::vector<Vec3> kerb;
        Outline inner;         ///< The back edge of the pavement.
        bool enclosed = false; ///< False along the coast, where no land of its own lies behind.
    };

    explicit StreetLayout(const Content& plan);

    const std::vector<Road>& Roads() const { return m_roads; }
    const std::vector<Junction>& Junctions() const { return m_junctions; }
    const std::vector<Block>& Blocks() const { return m_blocks; }

    /// The centre line from junction edge to junction edge, in the direction driven.
    Polyline Path(Way way) const;
    const Junction& EndOf(Way way) const;
    /// The centre lines of the outermost roads on land.
    Outline Perimeter() const;
    /// The graph as `RoadNetwork` reads it.
    std::string ToJson() const;

private:
    int JunctionAt(const Content& name, const Content& grid);
    void AddStreet(const Content& street, const Content& plan);
    float SetBack(Way exit) const;
    Vec2 Heading(Way exit) const;
    Way RightmostAfter(Way way, bool overBridges) const;
    std::vector<std::vector<Way>> Loops(bool overBridges) const;
    std::vector<Vec3> Kerb(Way way) const;
    std::vector<Vec3> CornerAfter(Way way) const;
    void TraceJunction(Junction& junction) const;
    Block TraceBlock(const std::vector<Way>& loop) const;

    std::vector<Road> m_roads;
    std::vector<Junction> m_junctions;
    std::vector<Block> m_blocks;
};

} // namespace bake
