/*
 * Submits a mesh and its shadow to the frame, choosing a simpler mesh by distance. Each submission
 * first refreshes the cached world bounds, which also notes whether the object has moved; the
 * visible parts and the shadow caster then rely on both.
 */
#include "platform/graphics/MeshRenderer.h"

#include "platform/graphics/FrameBuilder.h"
#include "platform/scene/Transform.h"

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> shown, std::shared_ptr<Material> material) {
    mesh = std::move(shown);
    SetMaterial(std::move(material));
}

// Puts a default material in an empty list, so the reference is valid.
Material& MeshRenderer::SharedMaterial() {
    if (materials.empty())
        SetMaterial(nullptr);
    return *materials.front();
}

Material& MeshRenderer::OwnMaterial() {
    // Compares with the copy made earlier. If the first material has been replaced since, the test
    // fails and the new one is copied in turn.
    if (&SharedMaterial() != m_own.lock().get()) {
        SetMaterial(std::make_shared<Material>(SharedMaterial()));
        m_own = materials.front();
    }
    return *materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    if (!material)
        material = std::make_shared<Material>();
    // Gives the exchange below a first element to work on.
    if (materials.empty())
        materials.push_back(material);
    const std::shared_ptr<Material> old = std::exchange(materials.front(), material);
    // Simpler meshes that used the old first material follow the change; their other materials
    // stay.
    for (MeshLod& lod : lods)
        std::ranges::replace(lod.materials, old, material);
}

const Bounds& MeshRenderer::WorldBounds() {
    const Bounds local = mesh ? mesh->LocalBounds() : Bounds{};
    const Transform& pose = transform();
    const bool moved = pose.Revision() != m_revision;
    if (!m_placed || moved || local.min != m_localBounds.min || local.max != m_localBounds.max) {
        // Moves made before the first drawing do not count, so placing an object leaves its shadow
        // kept. Once set, the flag stays.
        m_moves |= m_drawn && moved;
        m_placed = true;
        m_revision = pose.Revision();
        m_localBounds = local;
        m_bounds = local.Transformed(pose.WorldMatrix());
    }
    return m_bounds;
}

void MeshRenderer::Submit(FrameBuilder& frame) {
    if (materials.empty() || WorldBounds().IsEmpty())
        return;
    m_drawn = true;
    const float distance = frame.DetailDistance(m_bounds);
    const bool near = distance < drawDistance;
    if (near && frame.Sees(m_bounds))
        SubmitParts(frame, distance);

    // A caster that has moved drops its shadow beyond the draw distance. One that has not still
    // casts there, and either may cast while out of view.
    if (!castShadow || (m_moves && !near) || !IsSolid())
        return;
    // A shadow that is drawn anew every frame makes do with the simpler mesh.
    const auto& outline = m_moves && !lods.empty() ? lods.front().mesh : mesh;
    frame.AddCaster(shadowMesh ? shadowMesh : outline, transform().WorldMatrix(), m_bounds,
                    m_moves);
}

void MeshRenderer::SubmitParts(FrameBuilder& frame, float distance) {
    const MeshLod* simpler = nullptr;
    // The last level reached wins, hence the nearest-first order: with levels from 20 and 60, a
    // distance of 70 takes the second and 10 keeps the full mesh.
    for (const MeshLod& lod : lods)
        if (distance >= lod.from)
            simpler = &lod;
    const auto& shown = simpler ? simpler->mesh : mesh;
    const auto& looks = simpler && !simpler->materials.empty() ? simpler->materials : materials;

    // All copies are made before the loop below refers to them, since growing the vector may move
    // earlier ones.
    m_overridden.clear();
    if (!propertyBlock.IsEmpty())
        for (const auto& material : looks)
            propertyBlock.ApplyTo(m_overridden.emplace_back(*material));

    for (uint32_t part = 0; part < shown->SubMeshes().size(); ++part) {
        // Two materials on four sub-meshes give slots 0, 1, 1, 1. The list cannot be empty here,
        // as the caller checked it.
        const size_t slot = std::min<size_t>(part, looks.size() - 1);
        const Material& material = m_overridden.empty() ? *looks[slot] : m_overridden[slot];
        frame.Add(shown, part, material, transform().WorldMatrix(), m_bounds);
    }
}

bool MeshRenderer::IsSolid() const {
    // One solid material is enough for the whole mesh to cast.
    return std::ranges::any_of(materials, [](const auto& material) {
        return material->shading == Shading::Lit && material->blend == BlendMode::Opaque &&
               material->color.a >= 1;
    });
}
