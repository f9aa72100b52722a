/*
 * Takes over the triangles it is given and derives their bounds and a new version, all within one
 * setter.
 */
#include "platform/graphics/Mesh.h"

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices,
           std::vector<SubMesh> subMeshes) {
    Set(std::move(vertices), std::move(indices), std::move(subMeshes));
}

void Mesh::Set(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices,
               std::vector<SubMesh> subMeshes) {
    m_vertices = std::move(vertices);
    m_indices = std::move(indices);
    m_subMeshes = std::move(subMeshes);
    // With 36 indices and no sub-meshes this adds the run {0, 36}; without indices there is none.
    if (m_subMeshes.empty() && !m_indices.empty())
        m_subMeshes.push_back({0, static_cast<uint32_t>(m_indices.size())});

    m_bounds = {};
    for (const MeshVertex& vertex : m_vertices)
        m_bounds.Add(vertex.position);
    ++m_version;
}
