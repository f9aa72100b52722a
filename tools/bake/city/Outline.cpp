/*
 * Plane geometry for the plan: closed loops are built, measured, moved and joined, paths are
 * rounded, and turned rectangles are tested against each other and against loops. The winding of a
 * loop carries meaning, as the sign of Area, the direction of Offset and the splice in WithHole
 * rest on it. A Plot works in its own axes and reaches the map through ToPlan.
 */
#include "bake/city/Outline.h"

#include <algorithm>
#include <limits>

namespace bake {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr float kTouch = 0.05f; // Plots that share an edge do not overlap.

// Half the length that the plot covers on a unit axis: 10 x 4 at yaw 0 gives 5 along x and 2 along
// z.
float Reach(const Plot& plot, Vec2 axis) {
    const Vec2 front = DirectionOf(plot.yaw);
    return (std::abs(glm::dot(RightOf(front), axis)) * plot.size.x +
            std::abs(glm::dot(front, axis)) * plot.size.y) /
           2;
}

} // namespace

float YawOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

Vec2 DirectionOf(float yaw) {
    return {std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw))};
}

std::vector<Vec2> ReadPoints(const Content& list) {
    std::vector<Vec2> points;
    for (const Content& point : list.Items())
        points.push_back(point.AsVec2());
    return points;
}

float Area(const Outline& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        twice += glm::dot(RightOf(outline[i]), outline[(i + 1) % outline.size()]);
    return twice / 2;
}

bool Contains(const Outline& outline, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // Counts the edges crossed on the way to +x. A vertex level with the point belongs to one
        // side only, so it is not counted twice, and a level edge is skipped before it could
        // divide by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return inside;
}

Outline Offset(const Outline& outline, float metres) {
    Outline moved;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = RightOf(glm::normalize(outline[i] - outline[(i + count - 1) % count]));
        const Vec2 after = RightOf(glm::normalize(outline[(i + 1) % count] - outline[i]));
        // The division keeps both edges at the full distance, so a square corner moves 1.41 times
        // as far as a point on a straight run. Neighbouring points must differ and no edge may
        // double back.
        moved.push_back(outline[i] + (before + after) * metres / (1 + glm::dot(before, after)));
    }
    return moved;
}

Outline WithHole(Outline outer, Outline hole) {
    if (Area(outer) * Area(hole) > 0)
        std::ranges::reverse(hole);
    size_t outerEnd = 0;
    size_t holeEnd = 0;
    for (size_t i = 0; i < outer.size(); ++i) {
        for (size_t j = 0; j < hole.size(); ++j) {
            if (glm::distance(outer[i], hole[j]) < glm::distance(outer[outerEnd], hole[holeEnd])) {
                outerEnd = i;
                holeEnd = j;
            }
        }
    }
    // The hole starts at its closest point and repeats it, then the outer point repeats, so the
    // slit is walked both ways. Two squares make 4 + 4 + 2 = 10 points.
    std::rotate(hole.begin(), hole.begin() + holeEnd, hole.end());
    hole.push_back(hole.front());
    hole.push_back(outer[outerEnd]);
    outer.insert(outer.begin() + outerEnd + 1, hole.begin(), hole.end());
    return outer;
}

Outline Rectangle(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {{-half.x, half.y}, half, {half.x, -half.y}, -half};
}

Outline Chamfered(Vec2 size, float cut) {
    const Vec2 outer = size / 2.0f;
    const Vec2 inner = outer - cut;
    return {{-inner.x, outer.y}, {inner.x, outer.y},   {outer.x, inner.y},   {outer.x, -inner.y},
            {inner.x, -outer.y}, {-inner.x, -outer.y}, {-outer.x, -inner.y}, {-outer.x, inner.y}};
}

Outline Ellipse(Vec2 size, int sides) {
    Outline outline;
    // Half a step back centres edge 0 on yaw 0: four sides start at -45 and 45 degrees.
    for (int side = 0; side < sides; ++side)
        outline.push_back(DirectionOf((side - 0.5f) * 360 / sides) * size / 2.0f);
    return outline;
}

std::vector<Vec2> RoundedPath(const std::vector<Vec2>& points, float spacing) {
    std::vector<Vec2> path{points.front()};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec2 from = path.back();
        // Each piece ends halfway to the next inner point, where the following one leaves in the
        // same direction. The curve has no kinks there, but it passes the inner points by.
        const Vec2 to = i + 2 == points.size() ? points.back() : (points[i] + points[i + 1]) / 2.0f;
        const int steps = std::max(3, static_cast<int>(glm::distance(from, to) / spacing));
        for (int step = 1; step <= steps; ++step)
            path.push_back(Parabola(from, points[i], to, static_cast<float>(step) / steps));
    }
    if (points.size() == 2)
        path.push_back(points.back());
    return path;
}

Plot Plot::Between(const Content& corners) {
    return Around(ReadPoints(corners));
}

Plot Plot::Around(const Outline& outline) {
    Vec2 min(kFar);
    Vec2 max(-kFar);
    for (Vec2 point : outline) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {(min + max) / 2.0f, max - min};
}

Vec2 Plot::ToPlan(Vec2 local) const {
    const Vec2 front = DirectionOf(yaw);
    // RightOf(front) is -x at yaw 0, hence the minus.
    return centre - RightOf(front) * local.x + front * local.y;
}

Outline Plot::Corners() const {
    Outline corners = Rectangle(size);
    for (Vec2& corner : corners)
        corner = ToPlan(corner);
    return corners;
}

bool Plot::Overlaps(const Plot& other) const {
    if (glm::distance(centre, other.centre) * 2 > glm::length(size) + glm::length(other.size))
        return false;
    // Plots are apart if one of their four side directions shows a gap. Two 10 m squares side by
    // side fail 10 + 0.05 < 10, so they only touch.
    return std::ranges::all_of(std::array{yaw, yaw + 90, other.yaw, other.yaw + 90}, [&](float a) {
        const Vec2 axis = DirectionOf(a);
        return std::abs(glm::dot(other.centre - centre, axis)) + kTouch <
               Reach(*this, axis) + Reach(other, axis);
    });
}

bool Plot::Inside(const Outline& outline) const {
    return std::ranges::all_of(Corners(), [&](Vec2 corner) { return Contains(outline, corner); });
}

} // namespace bake
