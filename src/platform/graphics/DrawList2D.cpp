#include "platform/graphics/DrawList2D.h"

void DrawList2D::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
}

void DrawList2D::Add(const std::shared_ptr<Texture>& texture, const ClipRect& clip,
                     std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) {
    if (indices.empty())
        return;
    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().clip != clip)
        m_batches.push_back({texture, clip, static_cast<uint32_t>(m_indices.size())});
    m_batches.back().indexCount += indices.size();

    const auto first = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (const uint32_t index : indices)
        m_indices.push_back(first + index);
}

void DrawList2D::AddQuad(const std::shared_ptr<Texture>& texture, const ClipRect& clip,
                         std::span<const Vertex2D, 4> corners) {
    static constexpr uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
    Add(texture, clip, corners, kQuad);
}
