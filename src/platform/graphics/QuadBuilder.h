#pragma once

#include "platform/graphics/Mesh.h"

#include <array>

/// Gathers the quads of a mesh that is made anew while the game runs.
class QuadBuilder {
public:
    /// The corners go anticlockwise round the front.
    void Add(const std::array<MeshVertex, 4>& corners) {
        const auto first = static_cast<uint32_t>(m_vertices.size());
        m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
            m_indices.push_back(first + corner);
    }

    /// An upright picture: `right` and `up` run from its centre to its borders.
    void AddPicture(Vec3 center, Vec3 right, Vec3 up, Color color, Vec2 uvMin = Vec2(0),
                    Vec2 uvMax = Vec2(1)) {
        const PackedColor packed = Pack(color);
        Add({{{center - right - up, kUp, {uvMin.x, uvMax.y}, packed},
              {center + right - up, kUp, uvMax, packed},
              {center + right + up, kUp, {uvMax.x, uvMin.y}, packed},
              {center - right + up, kUp, uvMin, packed}}});
    }

    void MoveInto(Mesh& mesh) { mesh.Set(std::move(m_vertices), std::move(m_indices)); }

private:
    std::vector<MeshVertex> m_vertices;
    std::vector<uint32_t> m_indices;
};
