#pragma once

#include "platform/core/Content.h"

#include <vector>

/// Geometry on the plan, where a point is (x, z): x runs to the right of the map and z down it.
namespace bake {

/// A closed loop of points.
using Outline = std::vector<Vec2>;

inline Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 Lift(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

inline Vec2 RightOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

float YawOf(Vec2 direction);
Vec2 DirectionOf(float yaw);

/// The [x, z] points of a list in the plan.
std::vector<Vec2> ReadPoints(const Content& list);

/// Positive when the inside lies on the right of someone walking the loop.
float Area(const Outline& outline);
bool Contains(const Outline& outline, Vec2 point);
/// Each edge moved `metres` to its right.
Outline Offset(const Outline& outline, float metres);
/// One outline, slit open so that it can be filled, for the ground between `outer` and `hole`.
Outline WithHole(Outline outer, Outline hole);

/// The three shapes below are centred on the origin and have their inside on the left, so that
/// `Offset` grows them and their edges read left to right from outside. Edge 0 faces +Z.
Outline Rectangle(Vec2 size);
Outline Chamfered(Vec2 size, float cut);
Outline Ellipse(Vec2 size, int sides);

/// A curve from the first point to the last that rounds off the points between.
std::vector<Vec2> RoundedPath(const std::vector<Vec2>& points, float spacing);

/// The point of a parabola from `from` (t = 0) to `to` (t = 1) that is drawn towards `pull`.
template <class T>
T Parabola(T from, T pull, T to, float t) {
    return glm::mix(glm::mix(from, pull, t), glm::mix(pull, to, t), t);
}

/// A turned rectangle of ground; its front is the side towards its own +Z.
struct Plot {
    Vec2 centre;
    Vec2 size;
    float yaw = 0;

    /// The unturned plot between the corners [[x, z], [x, z]].
    static Plot Between(const Content& corners);
    /// The unturned plot that just holds the outline.
    static Plot Around(const Outline& outline);

    Vec2 ToPlan(Vec2 local) const;
    Outline Corners() const;
    bool Overlaps(const Plot& other) const;
    bool Inside(const Outline& outline) const;
};

} // namespace bake
