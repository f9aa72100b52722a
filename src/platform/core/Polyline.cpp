/*
 * Keeps the points of a path beside the distance of each from the start. The constructor sets the
 * rule the rest relies on: both lists are equally long, and neighbouring points are never closer
 * than the shortest segment, so a segment always has a direction and a length to divide by.
 * Sections, reversed and offset paths are built through it again, which measures them afresh.
 */
#include "platform/core/Polyline.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kShortestSegment = 0.01f;

Vec3 RightOf(Vec3 direction) {
    // A vertical direction has no right-hand side and gets the world's.
    return NormalizeOr(glm::cross(direction, kUp), kRight);
}

} // namespace

Polyline::Polyline(const std::vector<Vec3>& points) {
    for (Vec3 point : points) {
        const float step = m_points.empty() ? 0 : glm::distance(m_points.back(), point);
        // Measured from the last point that was kept, not the last one given, so a slow run of
        // tiny steps still adds a point once it has gone far enough.
        if (m_points.empty() || step >= kShortestSegment) {
            m_distances.push_back(Length() + step);
            m_points.push_back(point);
        }
    }
}

size_t Polyline::SegmentAt(float distance) const {
    // Needs two points or more. Leaving the first and last entries out of the search keeps the
    // result a valid segment: with distances 0, 5 and 9, a distance of -3 gives segment 0 and 20
    // gives segment 1.
    const auto after = std::upper_bound(m_distances.begin() + 1, m_distances.end() - 1, distance);
    return static_cast<size_t>(after - m_distances.begin()) - 1;
}

Vec3 Polyline::PointAt(float distance) const {
    if (m_points.size() < 2) {
        return m_points.empty() ? Vec3() : m_points.front();
    }
    const size_t i = SegmentAt(distance);
    return glm::mix(m_points[i], m_points[i + 1],
                    InverseLerp(m_distances[i], m_distances[i + 1], distance));
}

Vec3 Polyline::DirectionAt(float distance) const {
    if (m_points.size() < 2) {
        return kForward;
    }
    const size_t i = SegmentAt(distance);
    return glm::normalize(m_points[i + 1] - m_points[i]);
}

float Polyline::Project(Vec3 position) const {
    float best = 0;
    float bestGap = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < m_points.size(); ++i) {
        const Vec3 span = m_points[i + 1] - m_points[i];
        // The clamp keeps the closest point on the segment instead of on the endless line through
        // it.
        const float t = Clamp01(glm::dot(position - m_points[i], span) / glm::dot(span, span));
        const Vec3 miss = m_points[i] + span * t - position;
        // Squared gaps are enough to compare. Of equally near segments the first one wins.
        if (const float gap = glm::dot(miss, miss); gap < bestGap) {
            bestGap = gap;
            best = glm::mix(m_distances[i], m_distances[i + 1], t);
        }
    }
    return best;
}

Polyline Polyline::Section(float from, float to) const {
    std::vector<Vec3> points{PointAt(from)};
    for (size_t i = 0; i < m_points.size(); ++i) {
        // The bounds are left out because both ends are added on their own. From 3 to 8 on
        // distances 0, 5 and 9 gives the points at 3, 5 and 8.
        if (m_distances[i] > from && m_distances[i] < to) {
            points.push_back(m_points[i]);
        }
    }
    points.push_back(PointAt(to));
    return Polyline(points);
}

Polyline Polyline::Reversed() const {
    return Polyline(std::vector<Vec3>(m_points.rbegin(), m_points.rend()));
}

Polyline Polyline::Offset(float metres) const {
    std::vector<Vec3> points;
    for (size_t i = 0; i < m_points.size(); ++i) {
        const Vec3 before = m_points[i] - m_points[i == 0 ? 0 : i - 1];
        const Vec3 after = m_points[std::min(i + 1, m_points.size() - 1)] - m_points[i];
        // Unit vectors make the corner's direction independent of how long its two segments are.
        // At either end of the path one of them is zero and the other decides.
        const Vec3 along = NormalizeOr(before, Vec3()) + NormalizeOr(after, Vec3());
        points.push_back(m_points[i] + RightOf(along) * metres);
    }
    // Points that have moved too close together are dropped here, so an index need not mean the
    // same corner in both paths.
    return Polyline(points);
}
