#pragma once

#include "platform/graphics/Bounds.h"

#include <array>

/// The part of the world that a camera sees. Its tests may say yes to a near miss at a corner.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            m_planes[axis * 2] = rows[3] + rows[axis];
            m_planes[axis * 2 + 1] = rows[3] - rows[axis];
        }
        for (Vec4& plane : m_planes)
            plane /= glm::length(Vec3(plane));
    }

    bool Touches(const Bounds& box) const { return Touches(box.Center(), box.Size() * 0.5f, 0); }
    bool Touches(Vec3 center, float radius) const { return Touches(center, Vec3(0), radius); }

private:
    bool Touches(Vec3 center, Vec3 half, float radius) const {
        for (const Vec4& plane : m_planes) {
            const Vec3 normal(plane);
            if (glm::dot(normal, center) + plane.w + glm::dot(glm::abs(normal), half) < -radius)
                return false;
        }
        return true;
    }

    std::array<Vec4, 6> m_planes;
};
