#pragma once

#include "platform/core/Math.h"

#include <vector>

/// Finds where a car passes under something that keeps only the camera out: the shop awnings, the
/// porch roofs and the low eaves of the city, read from the triangles that the camera avoids.
namespace bench {

/// A straight row of them along one side of a street.
struct CanopyRow {
    Vec3 start; ///< At each end of the row's outer edge, as high as its lowest corner.
    Vec3 end;
    Vec3 outwards; ///< Level, from the wall behind the row towards the street.
};

/// The rows of the running city, ordered by place. Throws a Failure when it has no canopies.
std::vector<CanopyRow> FindCanopyRows();

} // namespace bench
