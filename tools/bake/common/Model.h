#pragma once

#include "bake/common/Mesh.h"
#include "bake/common/Picture.h"

#include <deque>
#include <map>
#include <string>
#include <variant>

namespace bake {

/// Named values that a node or a material carries for the game to read. Vectors become arrays.
using Extra = std::variant<bool, int, float, std::string, Vec2, Vec3, Vec4, std::vector<float>,
                           std::vector<Vec3>>;
using Extras = std::map<std::string, Extra>;

/// In place of the number of a texture, mesh or parent node: there is none.
constexpr int kNone = -1;

enum class Alpha { Opaque, Mask, Blend };

struct Material {
    std::string name;
    Color color = kWhite;    ///< sRGB; multiplies the vertex colour and the texture.
    Color emissive = kBlack; ///< sRGB; added after lighting.
    /// 0 is matt and 1 mirrors the sky. An opaque material scales it by vertex and texture opacity.
    float gloss = 0;
    int texture = kNone;
    Alpha alpha = Alpha::Opaque;
    bool doubleSided = false;
    Extras extras; ///< For the renderer: unlit, additive, water, marking, decal, scroll.
};

/// The triangles of a mesh that share a material: one draw call.
struct Primitive {
    Mesh mesh;
    int material = kNone;
};

struct Node {
    std::string name;
    int parent = kNone;
    int mesh = kNone; ///< Nodes that share a mesh are drawn instanced.
    Vec3 position;
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Extras extras;
};

/// A glTF scene under construction. Each `Add` gives the number by which others refer to the thing.
class Model {
public:
    struct NamedMesh {
        std::string name;
        std::vector<Primitive> primitives;
    };

    /// Embedded in the file; it repeats and is mipmapped.
    int AddTexture(Picture picture);
    int AddMaterial(Material material);
    /// Empty primitives are dropped; with nothing left the result is `kNone`.
    int AddMesh(std::string name, std::vector<Primitive> primitives);
    int AddMesh(std::string name, Mesh mesh, int material);
    /// A parent must be added before its children.
    int AddNode(Node node);
    /// A node with a mesh of its own, under the same name.
    int AddNode(Node node, Mesh mesh, int material);

    const std::deque<Picture>& Textures() const { return m_textures; }
    const std::vector<Material>& Materials() const { return m_materials; }
    const std::vector<NamedMesh>& Meshes() const { return m_meshes; }
    const std::vector<Node>& Nodes() const { return m_nodes; }
    /// The first node of that name, to add to it. There must be one.
    Node& NodeNamed(const std::string& name);
    Mat4 WorldTransform(int node) const;

    /// Writes a .glb, creating the folder when it is missing. Throws ContentError.
    void Write(const std::filesystem::path& file) const;

private:
    std::deque<Picture> m_textures;
    std::vector<Material> m_materials;
    std::vector<NamedMesh> m_meshes;
    std::vector<Node> m_nodes;
};

} // namespace bake
