/*
 * Gathers screen triangles into shared vertex and index arrays, cut into batches that each cover a
 * run of indices with one texture and clip. AddQuad goes through Add, and also notes untextured
 * opaque rectangles, from which HiddenHeight tells how much of the screen's bottom is covered.
 */
#include "platform/graphics/DrawList2D.h"

#include <algorithm>

namespace {

/// No pixel's centre lies in a gap narrower than this at the screen's border.
constexpr float kNoGap = 0.4f;

// Only the order (0,0), (8,0), (8,4), (0,4) passes. A tilted quad or one that goes the other way
// round is just not counted.
bool IsSolidRectangle(std::span<const Vertex2D, 4> corners) {
    const Vec2 min = corners[0].position;
    const Vec2 max = corners[2].position;
    return corners[1].position == Vec2(max.x, min.y) && corners[3].position == Vec2(min.x, max.y) &&
           std::ranges::all_of(corners, [](const Vertex2D& at) { return at.color.a == 255; });
}

} // namespace

void DrawList2D::Clear() {
    m_solids.clear();
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
}

void DrawList2D::Add(const std::shared_ptr<Texture>& texture, const ClipRect& clip,
                     std::span<const Vertex2D> vertices, std::span<const uint32_t> indices) {
    if (indices.empty())
        return;
    // Only the last batch may grow, since joining an earlier one would change the drawing order.
    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().clip != clip)
        m_batches.push_back({texture, clip, static_cast<uint32_t>(m_indices.size())});
    m_batches.back().indexCount += indices.size();

    const auto first = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    // With 4 vertices already stored, 0 1 2 becomes 4 5 6.
    for (const uint32_t index : indices)
        m_indices.push_back(first + index);
}

void DrawList2D::AddQuad(const std::shared_ptr<Texture>& texture, const ClipRect& clip,
                         std::span<const Vertex2D, 4> corners) {
    static constexpr uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
    Add(texture, clip, corners, kQuad);
    if (!texture && IsSolidRectangle(corners))
        m_solids.push_back(
            {glm::max(corners[0].position, clip.min), glm::min(corners[2].position, clip.max)});
}

float DrawList2D::HiddenHeight(float width) const {
    float height = 0;
    // One rectangle must span the width by itself; two halves side by side count for nothing.
    for (const ClipRect& solid : m_solids)
        if (solid.min.x < kNoGap && solid.max.x > width - kNoGap && solid.min.y < kNoGap)
            height = std::max(height, solid.max.y);
    return height;
}
