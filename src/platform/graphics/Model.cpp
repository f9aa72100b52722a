/*
 * Reads a model, finds its parts by name and builds objects from its node tree. Look-ups are
 * linear searches that return the first match and throw when there is none. Instantiation walks
 * the tree recursively, and the objects share the model's meshes and materials.
 */
#include "platform/graphics/Model.h"

#include "platform/graphics/GltfReader.h"
#include "platform/scene/GameObject.h"

const ModelNode* ModelNode::Find(std::string_view descendantName) const {
    for (const ModelNode& child : children) {
        // A child is tested before its own descendants, and those before its next sibling. The
        // node that the search starts from is not tested.
        if (child.name == descendantName)
            return &child;
        if (const ModelNode* found = child.Find(descendantName))
            return found;
    }
    return nullptr;
}

std::shared_ptr<Model> Model::Read(const std::filesystem::path& file) {
    auto model = std::make_shared<Model>();
    GltfReader::Read(file, *model);
    return model;
}

const ModelNode& Model::RequireNode(std::string_view name) const {
    if (const ModelNode* node = m_root.Find(name))
        return *node;
    throw ContentError(m_source + ": no node named " + std::string(name));
}

std::shared_ptr<Mesh> Model::RequireMesh(std::string_view name) const {
    for (const auto& mesh : m_meshes)
        if (mesh->name == name)
            return mesh;
    // Reached only when no mesh has the name. Only the first node of that name is considered: if
    // it has no mesh, the look-up throws.
    if (const ModelNode* node = m_root.Find(name); node && node->mesh)
        return node->mesh;
    throw ContentError(m_source + ": no mesh named " + std::string(name));
}

std::shared_ptr<Material> Model::RequireMaterial(std::string_view name) const {
    for (const auto& material : m_materials)
        if (material->name == name)
            return material;
    throw ContentError(m_source + ": no material named " + std::string(name));
}

GameObject& Model::Instantiate(GameObject* parent) const {
    return Instantiate(m_root, parent);
}

GameObject& Model::Instantiate(const ModelNode& node, GameObject* parent) const {
    GameObject& object = GameObject::Create(node.name, parent);
    object.transform().SetLocalPosition(node.position);
    object.transform().SetLocalRotation(node.rotation);
    object.transform().SetLocalScale(node.scale);
    // The pointer refers to the node but shares ownership of the model, so the node outlives every
    // other user of the model. This needs a model held by a shared_ptr, and a node that belongs to
    // it.
    object.AddComponent<ModelPart>(std::shared_ptr<const ModelNode>(shared_from_this(), &node));
    // Hidden nodes still get their object and ModelPart, so their mesh can be reached through the
    // node.
    if (node.mesh && !node.hidden) {
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = node.mesh;
        renderer.materials = node.materials;
        renderer.lods = node.lods;
        renderer.shadowMesh = node.shadowMesh;
        renderer.castShadow = node.castShadow;
        renderer.drawDistance = node.drawDistance;
    }
    for (const ModelNode& child : node.children)
        Instantiate(child, &object);
    return object;
}
