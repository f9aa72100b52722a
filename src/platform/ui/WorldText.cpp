/*
 * Turns a text into a mesh that hangs in the 3D scene. When the text, style or colour changes, the
 * late update lays the text out again, collects one quad per glyph, shadows first, and hands mesh
 * and materials to a renderer on the same object.
 */
#include "platform/ui/WorldText.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/draw/Painter.h"
#include "platform/ui/text/TextLayout.h"

namespace {

/// Gathers glyphs into a mesh, with a sub-mesh for each run that shares a texture.
class GlyphMesh {
public:
    void Add(const TextLayout::Piece& piece, Vec3 offset, Color color) {
        const Glyph& glyph = *piece.glyph;
        // A new run starts when the texture differs from that of the glyph just before, so
        // textures in the order A, B, A give three runs. Materials and runs grow together, which
        // keeps their indices matched.
        if (m_materials.empty() || m_materials.back()->texture != glyph.region.texture) {
            Material& material = *m_materials.emplace_back(std::make_shared<Material>());
            material.texture = glyph.region.texture;
            material.shading = Shading::DistanceField;
            material.blend = BlendMode::Blend;
            m_runs.push_back({static_cast<uint32_t>(m_indices.size())});
        }
        // The indices must come before the corners, since the vertex count is still the quad's
        // base here: the second glyph gets 4, 5, 6, 4, 6, 7.
        for (const uint32_t index : {0, 1, 2, 0, 2, 3})
            m_indices.push_back(m_vertices.size() + index);
        m_runs.back().indexCount += 6;
        for (const Vec2& corner : kUnitCorners)
            m_vertices.push_back({Vec3(piece.placement(glyph.bounds.PointAt(corner)), 0) + offset,
                                  kForward, glyph.region.uv.PointAt(corner), Pack(color)});
    }

    void MoveInto(MeshRenderer& renderer) {
        renderer.mesh = m_indices.empty()
                            ? nullptr
                            : std::make_shared<Mesh>(std::move(m_vertices), std::move(m_indices),
                                                     std::move(m_runs));
        renderer.materials = std::move(m_materials);
        renderer.castShadow = false;
    }

private:
    std::vector<MeshVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<SubMesh> m_runs;
    std::vector<std::shared_ptr<Material>> m_materials;
};

} // namespace

void WorldText::LateUpdate() {
    // Comparing with the last build lets callers write to the public fields directly, with no call
    // to mark a change.
    const Look wanted{m_text, style, color};
    if (wanted == m_built)
        return;
    m_built = wanted;

    // The limits are lifted on a copy, because the layout box has no size to wrap in or shrink to.
    TextStyle unbounded = style;
    unbounded.wrap = false;
    unbounded.minSize = 0;
    const TextLayout layout(m_text, unbounded, Vec2(0));

    // The world's text shader cannot swell a glyph, so an outline shows as a shadow too.
    GlyphMesh mesh;
    // With an outline of 0.085, a shadow of 0.06 and size 1, the copy moves by 0.0425, -0.085 and
    // -0.0085. The z part keeps it out of the letters' plane.
    const float drop = glm::max(style.shadow, style.outline);
    for (const auto& piece : layout.pieces)
        if (piece.glyph && drop > 0)
            mesh.Add(piece, Vec3(0.5f, -1, -0.1f) * drop * piece.size, style.outlineColor);
    for (const auto& piece : layout.pieces)
        if (piece.glyph)
            mesh.Add(piece, Vec3(0), piece.colored ? piece.color : color);
    mesh.MoveInto(gameObject().GetOrAddComponent<MeshRenderer>());
}
