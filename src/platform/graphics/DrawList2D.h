#pragma once

#include "platform/graphics/PackedColor.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class Texture;

struct Vertex2D {
    Vec2 position; ///< Pixels from the bottom left corner of the screen.
    Vec2 uv;
    PackedColor color = kPackedWhite;
    /// With y at 0 the pixel is texture x colour. Otherwise the texture's opacity is a distance
    /// field, and the pixel is the colour, covered by (distance - x) * y + 0.5.
    Vec2 sdf;
};

/// The part of the screen that may be drawn on, in pixels from its bottom left corner.
struct ClipRect {
    Vec2 min{-1e6f};
    Vec2 max{1e6f};

    bool operator==(const ClipRect&) const = default;
};

/// The flat triangles drawn over a frame, in the order they were added.
class DrawList2D {
public:
    struct Batch {
        std::shared_ptr<Texture> texture; ///< None is plain white.
        ClipRect clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void Clear();
    /// `indices` count from the first of `vertices`.
    void Add(const std::shared_ptr<Texture>& texture, const ClipRect& clip,
             std::span<const Vertex2D> vertices, std::span<const uint32_t> indices);
    /// The corners go round the quad, either way.
    void AddQuad(const std::shared_ptr<Texture>& texture, const ClipRect& clip,
                 std::span<const Vertex2D, 4> corners);

    /// How many pixels, from the bottom of a screen of that width up, lie behind plain opaque
    /// quads.
    float HiddenHeight(float width) const;

    const std::vector<Vertex2D>& Vertices() const { return m_vertices; }
    const std::vector<uint32_t>& Indices() const { return m_indices; }
    const std::vector<Batch>& Batches() const { return m_batches; }

private:
    std::vector<Vertex2D> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<Batch> m_batches;
    std::vector<ClipRect> m_solids;
};
