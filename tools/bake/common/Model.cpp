/*
 * Collects the parts of a scene in lists and hands out positions in them as numbers, by which
 * nodes refer to meshes and to parents. Entries are appended and not removed here, so the numbers
 * stay valid. Writing encodes the whole model in memory before the file is written.
 */
#include "bake/common/Model.h"

#include "bake/common/Baker.h"
#include "bake/common/GlbEncoder.h"

namespace bake {
namespace {

template <class List, class Item>
int Add(List& list, Item item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

} // namespace

int Model::AddTexture(Picture picture) {
    return Add(m_textures, std::move(picture));
}

int Model::AddMaterial(Material material) {
    return Add(m_materials, std::move(material));
}

int Model::AddMesh(std::string name, std::vector<Primitive> primitives) {
    std::erase_if(primitives, [](const Primitive& primitive) { return primitive.mesh.Empty(); });
    if (primitives.empty())
        return kNone;
    return Add(m_meshes, NamedMesh{std::move(name), std::move(primitives)});
}

int Model::AddMesh(std::string name, Mesh mesh, int material) {
    std::vector<Primitive> primitives;
    primitives.push_back({std::move(mesh), material});
    return AddMesh(std::move(name), std::move(primitives));
}

int Model::AddNode(Node node) {
    // `kNone` is -1 and passes. With two nodes present, parents 0 and 1 are accepted and 2 throws.
    if (node.parent >= static_cast<int>(m_nodes.size()))
        throw std::logic_error("the node " + node.name + " comes before its parent");
    return Add(m_nodes, std::move(node));
}

int Model::AddNode(Node node, Mesh mesh, int material) {
    // An empty mesh gives `kNone`, and the node is still added, as a bare transform.
    node.mesh = AddMesh(node.name, std::move(mesh), material);
    return AddNode(std::move(node));
}

// The reference points into a vector, so a later AddNode may invalidate it.
Node& Model::NodeNamed(const std::string& name) {
    const auto node = std::ranges::find(m_nodes, name, &Node::name);
    if (node == m_nodes.end())
        throw std::logic_error("there is no node " + name);
    return *node;
}

// Walks up to the root, each parent multiplying from the left. A child at (0, 2, 0) under a parent
// at (1, 0, 0), both unturned and unscaled, lands at (1, 2, 0).
Mat4 Model::WorldTransform(int node) const {
    if (node == kNone)
        return Mat4(1);
    const Node& own = m_nodes.at(node);
    return WorldTransform(own.parent) * At(own.position, own.rotation, own.scale);
}

void Model::Write(const std::filesystem::path& file) const {
    WriteFile(file, EncodeGlb(*this));
}

} // namespace bake
