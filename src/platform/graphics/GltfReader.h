/*
 * Declares a one-shot reader whose static entry point is the only public member. The private
 * constructor ties an instance to one parsed document and one model to fill. Forward declarations
 * let this header name tinygltf types without including the library.
 */
#pragma once

#include "platform/graphics/Model.h"

namespace tinygltf {
class Model;
struct Material;
struct Mesh;
struct Primitive;
} // namespace tinygltf

/// Fills a `Model` from a .glb file, checking every index and range that the file gives.
class GltfReader {
public:
    /// Throws ContentError.
    static void Read(const std::filesystem::path& file, Model& model);

private:
    GltfReader(const tinygltf::Model& gltf, Model& model) : m_gltf(gltf), m_model(model) {}

    void ReadAll();
    std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source);
    std::shared_ptr<Texture> ReadTexture(int index);
    void ReadMesh(const tinygltf::Mesh& source);
    void ReadVertices(const tinygltf::Primitive& source, std::vector<MeshVertex>& vertices) const;
    ModelNode ReadNode(int index, const ModelNode& parent);
    void Adopt(ModelNode& parent, ModelNode child) const;

    // Both are references, so the reader must not outlive what its constructor was given.
    const tinygltf::Model& m_gltf;
    Model& m_model;
    std::map<int, std::shared_ptr<Texture>> m_textures;
    std::vector<std::vector<std::shared_ptr<Material>>> m_materialsOfMesh;
    std::shared_ptr<Material> m_plain = std::make_shared<Material>();
    size_t m_nodesRead = 0;
};
