#pragma once

#include "platform/core/Content.h"

namespace bake {

/// A smooth line through (x, y) keys that never overshoots them, and is level beyond its ends.
class Curve {
public:
    Curve() = default;
    /// The keys rise in x.
    explicit Curve(std::vector<Vec2> keys);

    /// From a list of [x, y] keys; level at `fallback` when the value is absent.
    static Curve Read(const Content& value, float fallback);

    float operator()(float x) const;

private:
    float Slope(size_t key) const;

    std::vector<Vec2> m_keys{{0, 0}};
};

std::vector<Vec2> ReadPoints(const Content& list);

} // namespace bake
