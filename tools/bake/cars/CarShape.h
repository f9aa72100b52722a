#pragma once

#include "bake/cars/Curve.h"

#include <optional>

/// A vehicle as content/cars/shapes describes it. Lengths are in metres; z runs from the tail (0)
/// to the nose, y up from the road and x out from the centre line.
namespace bake {

/// The nose or the tail.
struct EndShape {
    float corner; ///< Radius of the corners seen from above.
    float edge;   ///< How far the top rolls over.
    float bow;    ///< How far the corners sit behind the middle.
    float rake;   ///< How far the top leans in; negative overhangs.
    float lift;   ///< How far the underside rises.
};

struct CabinShape {
    Vec2 base; ///< Rear and front z where it meets the body.
    Vec2 top;  ///< Rear and front z of the roof.
    float height;
    Vec2 drop;      ///< How far the roof falls to its rear and front edge.
    Vec2 bow;       ///< How far the rear and front screens wrap round.
    float taper;    ///< Width of the roof as a share of the car's.
    Vec2 backlight; ///< The part of the rear slope that is glass; 0 is its foot.
    Vec2 sideEnd;   ///< Where the side glass ends, at its top and at its foot.
    std::vector<float> pillars;
    std::string roof; ///< The finish of the roof; "none" leaves only a windscreen.

    bool IsOpen() const { return roof == "none"; }
};

struct CarShape {
    static CarShape Read(const Content& file);

    float length;
    float halfWidth;
    float mass; ///< Kilograms.

    float wheelRadius;
    float wheelWidth;
    Vec2 axles;      ///< Rear and front z.
    float archGap;   ///< Between tyre and arch; 0 leaves the wheels outside the body.
    float flare;     ///< How far the lip of an arch stands out.
    float haunch;    ///< How far the body narrows away from the wheels.
    std::string lip; ///< The finish of the arch lips and sills.

    float floor;
    float shoulder; ///< Radius of the edge between the side and the top.
    Curve belt;     ///< Height of that edge.
    Curve crown;    ///< Height of the centre line above it.
    Curve plan;     ///< Share of the full width.
    EndShape nose;
    EndShape tail;
    CabinShape cabin;
    std::optional<Vec3>
        tub; ///< A load bed or cockpit: rear z, front z and the height of its floor.

    std::vector<std::string> kits;

    float ArchRadius() const { return wheelRadius + archGap; }
};

} // namespace bake
