/*
 * Reads keyed curves from content and evaluates them as cubic Hermite pieces, with slopes worked
 * out from the neighbouring keys.
 */
#include "bake/cars/Curve.h"

#include <glm/gtx/spline.hpp>

namespace bake {

Curve::Curve(std::vector<Vec2> keys) : m_keys(std::move(keys)) {}

Curve Curve::Read(const Content& value, float fallback) {
    if (!value.Exists())
        return Curve({{0, fallback}});
    std::vector<Vec2> keys = ReadPoints(value);
    // Equal x is refused too, since Slope divides by the distance between keys.
    const auto outOfOrder = [](Vec2 a, Vec2 b) { return a.x >= b.x; };
    if (keys.empty() || std::ranges::adjacent_find(keys, outOfOrder) != keys.end())
        value.Fail("needs keys in rising order");
    return Curve(std::move(keys));
}

float Curve::operator()(float x) const {
    if (x <= m_keys.front().x)
        return m_keys.front().y;
    for (size_t i = 1; i < m_keys.size(); ++i) {
        const Vec2 from = m_keys[i - 1];
        const Vec2 to = m_keys[i];
        if (x > to.x)
            continue;
        const float run = to.x - from.x;
        // The spline parameter runs from 0 to 1, so the slopes are scaled by the run. The x part
        // of both tangents equals the run, which keeps x linear in the parameter and makes y the
        // height at exactly this x.
        return glm::hermite(from, Vec2(1, Slope(i - 1)) * run, to, Vec2(1, Slope(i)) * run,
                            (x - from.x) / run)
            .y;
    }
    return m_keys.back().y;
}

float Curve::Slope(size_t key) const {
    const auto secant = [&](size_t from) {
        const Vec2 step = m_keys[from + 1] - m_keys[from];
        return step.y / step.x;
    };
    if (key == 0)
        return secant(0);
    if (key + 1 == m_keys.size())
        return secant(key - 1);
    // The harmonic mean is what keeps the line from overshooting.
    const float before = secant(key - 1);
    const float after = secant(key);
    // Slopes of 1 and 3 give 1.5. Where the line turns or one side is level the result is 0, which
    // also avoids dividing by zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

std::vector<Vec2> ReadPoints(const Content& list) {
    std::vector<Vec2> points;
    for (const Content& item : list.Items())
        points.push_back(item.AsVec2());
    return points;
}

} // namespace bake
