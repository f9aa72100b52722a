#pragma once

#include "platform/graphics/Drawable.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

#include <limits>

/// A simpler mesh that stands in from some distance on.
struct MeshLod {
    float from = 0; ///< Metres, at the default quality.
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
};

/// The holder of an object's mesh. Every `MeshRenderer` is its own filter.
class MeshFilter : public Drawable {
public:
    std::shared_ptr<Mesh> mesh;
};

/// Draws a mesh at its object's place.
class MeshRenderer : public MeshFilter {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> shown, std::shared_ptr<Material> material);

    /// One for each sub-mesh; the last one also serves any further sub-meshes.
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<MeshLod> lods;        ///< Nearest first.
    std::shared_ptr<Mesh> shadowMesh; ///< Casts the shadow in place of `mesh`, when set.
    bool castShadow = true;
    float drawDistance = std::numeric_limits<float>::infinity(); ///< At the default quality.
    MaterialPropertyBlock propertyBlock;

    /// The first material as it is: a change shows on every renderer that shares it.
    Material& SharedMaterial();
    /// The first material, copied on first use so that a change shows on this renderer only.
    Material& OwnMaterial();
    /// Replaces the first material.
    void SetMaterial(std::shared_ptr<Material> material);

    /// Around `mesh`, in world space.
    const Bounds& WorldBounds();

    void Submit(FrameBuilder& frame) override;

private:
    void SubmitParts(FrameBuilder& frame, float distance);
    bool IsSolid() const;

    std::weak_ptr<Material> m_own;
    std::vector<Material> m_overridden; ///< The materials with the property block applied.
    Bounds m_bounds;
    Bounds m_localBounds;
    unsigned m_revision = 0;
    bool m_placed = false;
    bool m_moves = false; ///< It has moved since it was first drawn, so its shadow is not kept.
    bool m_drawn = false;
};
