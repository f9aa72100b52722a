#pragma once

#include "platform/core/Content.h"

namespace bake {

enum class Surface { Road, Bend, Warning, Gap };

/// One cross-section of a track.
struct Station {
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    float width = 0;
    float rail = 0;                  ///< Height of the side walls; 0 leaves the edges open.
    float bank = 0;                  ///< Degrees, into a left turn.
    float line = 0;                  ///< Metres right of the middle at which the way is clear.
    Surface surface = Surface::Road; ///< From here to the next station.

    /// A point of the section, in metres from the middle of the deck.
    Vec3 At(float right, float up = 0) const {
        return position + rotation * (kRight * right + kUp * up);
    }
};

enum class Feature { Start, Finish, Arrow, Spinner, Hoop, Ring, Gate, Chevrons };

struct Placement {
    Feature feature;
    size_t station;
    float side = 0; ///< -1 is the left and 1 the right.
};

/// The shape of a track in the world, laid piece by piece from its description.
struct Course {
    /// content/levels/README.md lists the pieces. Throws ContentError.
    static Course Lay(const Content& level, const Content& style);

    std::vector<Station> stations; ///< A metre apart, seen from above.
    std::vector<Placement> placements;

    /// The station of the first such feature. There must be one.
    size_t StationOf(Feature feature) const;
};

} // namespace bake
