#pragma once

#include "platform/core/Content.h"
#include "platform/graphics/MeshRenderer.h"

#include <string_view>

/// One node of a model. Its pose is relative to its parent.
struct ModelNode {
    std::string name;
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Mat4 toModel{1}; ///< From the node's space to the model's.
    Content extras;
    std::vector<ModelNode> children;

    std::shared_ptr<Mesh> mesh; ///< None for a bare marker.
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<MeshLod> lods;
    std::shared_ptr<Mesh> shadowMesh;
    float drawDistance = std::numeric_limits<float>::infinity();
    bool castShadow = true;
    bool hidden = false; ///< Has a mesh, for collisions, but gets no renderer.

    /// The first descendant of that name, depth first; null when there is none.
    const ModelNode* Find(std::string_view descendantName) const;
};

/// A glTF binary file: a tree of named nodes with their meshes and materials. Get one from
/// `Resources::Load<Model>`. The `extras` that it understands are listed in docs/rendering.md.
class Model : public std::enable_shared_from_this<Model> {
public:
    /// The asset `path` + ".glb". Throws ContentError, as does every look-up below.
    static std::shared_ptr<Model> Load(const std::string& path);
    static std::shared_ptr<Model> Read(const std::filesystem::path& file);

    /// Named after the file; its children are the file's top nodes.
    const ModelNode& Root() const { return m_root; }
    const ModelNode& RequireNode(std::string_view name) const;
    /// By the name of the mesh, or else of a node.
    std::shared_ptr<Mesh> RequireMesh(std::string_view name) const;
    std::shared_ptr<Material> RequireMaterial(std::string_view name) const;

    /// Makes an object for the root and for every node. Each has a `ModelPart`, and a
    /// `MeshRenderer` when there is something to draw. All copies share meshes and materials.
    GameObject& Instantiate(GameObject* parent = nullptr) const;
    /// The same for one of its nodes and what lies below it.
    GameObject& Instantiate(const ModelNode& node, GameObject* parent = nullptr) const;

private:
    friend class GltfReader;

    std::string m_source;
    ModelNode m_root;
    std::vector<std::shared_ptr<Mesh>> m_meshes;
    std::vector<std::shared_ptr<Material>> m_materials;
};

/// Tells which node an object was made from, so that a builder can read its `extras` and mesh.
class ModelPart : public Component {
public:
    explicit ModelPart(std::shared_ptr<const ModelNode> node) : m_node(std::move(node)) {}

    const ModelNode& Node() const { return *m_node; }

private:
    std::shared_ptr<const ModelNode> m_node; ///< Shares ownership of the whole model.
};
