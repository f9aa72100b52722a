#pragma once

#include "platform/core/Math.h"

/// An upright rectangle; y points up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) {
        return {center - size / 2.0f, center + size / 2.0f};
    }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    bool operator==(const Rect&) const = default;
};

/// Widths along the four edges of a rectangle.
struct Edges {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Edges All(float width) { return {width, width, width, width}; }

    Vec2 Min() const { return {left, bottom}; }
    Vec2 Max() const { return {right, top}; }
    Vec2 Total() const { return Min() + Max(); }
    Rect Inside(const Rect& rect) const { return {rect.min + Min(), rect.max - Max()}; }
};

/// Moves, turns and scales points in the plane.
struct Affine {
    glm::mat2 linear{1};
    Vec2 offset{0};

    Vec2 operator()(Vec2 point) const { return linear * point + offset; }
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {linear * inner.linear, (*this)(inner.offset)};
    }

    /// False when it flattens everything onto a line.
    bool IsInvertible() const { return glm::abs(glm::determinant(linear)) > 1e-8f; }
    /// The point that maps to `point`; the origin when it is not invertible.
    Vec2 Undo(Vec2 point) const {
        return IsInvertible() ? glm::inverse(linear) * (point - offset) : Vec2(0);
    }
    /// How much longer it makes each axis.
    Vec2 Scale() const { return {glm::length(linear[0]), glm::length(linear[1])}; }

    /// The upright rectangle round the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = glm::abs(linear[0]) * rect.Width() + glm::abs(linear[1]) * rect.Height();
        return Rect::Around((*this)(rect.Center()), size);
    }
};
