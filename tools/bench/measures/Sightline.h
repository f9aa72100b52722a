#pragma once

#include "platform/core/Math.h"

#include <map>
#include <vector>

class GameObject;

namespace bench {

/// Tells whether the city's scenery stands between two points. It reads the triangles that are
/// drawn, not the colliders, so it also sees what the camera knows nothing of.
class Sightline {
public:
    /// Takes the meshes under `scenery` where they stand now; the city's scenery never moves.
    explicit Sightline(const GameObject& scenery);

    bool IsBlocked(Vec3 from, Vec3 to) const;

private:
    struct Triangle {
        Vec3 a, b, c;
    };
    using Cell = std::pair<int, int>;

    void Add(const Triangle& triangle);

    std::vector<Triangle> m_triangles;
    std::map<Cell, std::vector<size_t>> m_cells; ///< The triangles over each square of ground.
};

} // namespace bench
