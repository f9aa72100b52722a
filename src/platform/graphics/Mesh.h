#pragma once

#include "platform/graphics/Bounds.h"
#include "platform/graphics/PackedColor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct MeshVertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    PackedColor color = kPackedWhite;
};

/// A run of indices that is drawn with one material.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// Indexed triangles, anticlockwise seen from outside. They stay readable for collision shapes.
class Mesh {
public:
    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices,
         std::vector<SubMesh> subMeshes = {});

    /// "model#name": the mesh, or the mesh of the node, with that name. Throws ContentError.
    static std::shared_ptr<Mesh> Load(const std::string& path);

    /// Replaces the triangles. Without `subMeshes` they all form one.
    void Set(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices,
             std::vector<SubMesh> subMeshes = {});

    const std::vector<MeshVertex>& Vertices() const { return m_vertices; }
    const std::vector<uint32_t>& Indices() const { return m_indices; }
    const std::vector<SubMesh>& SubMeshes() const { return m_subMeshes; }
    const Bounds& LocalBounds() const { return m_bounds; }
    /// Changes with every `Set`.
    uint32_t Version() const { return m_version; }

    std::string name;

private:
    std::vector<MeshVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<SubMesh> m_subMeshes;
    Bounds m_bounds;
    uint32_t m_version = 0;
};
