#pragma once

#include "platform/core/Math.h"

#include <vector>

/// A path through points, addressed by the metres travelled from its start. Distances beyond either
/// end are clamped.
class Polyline {
public:
    Polyline() = default;
    /// Repeated points are dropped.
    explicit Polyline(const std::vector<Vec3>& points);

    const std::vector<Vec3>& Points() const { return m_points; }
    float Length() const { return m_distances.empty() ? 0 : m_distances.back(); }
    float DistanceOfPoint(size_t index) const { return m_distances[index]; }

    Vec3 PointAt(float distance) const;
    /// The unit direction of travel.
    Vec3 DirectionAt(float distance) const;
    /// How far along the path its closest approach to `position` is.
    float Project(Vec3 position) const;

    Polyline Section(float from, float to) const;
    Polyline Reversed() const;
    /// The parallel path `metres` to the right of the direction of travel.
    Polyline Offset(float metres) const;

private:
    size_t SegmentAt(float distance) const;

    std::vector<Vec3> m_points;
    std::vector<float> m_distances;
};
