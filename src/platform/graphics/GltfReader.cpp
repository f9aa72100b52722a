/*
 * Turns a binary glTF file into a Model. Read parses the bytes, then ReadAll fills in materials,
 * meshes and nodes in that order, because meshes look up materials by index and nodes look up
 * meshes. A bad index or accessor on the way throws std::out_of_range, which Read turns into a
 * ContentError that names the file. The extras of materials and nodes carry settings that glTF has
 * no field for.
 */
#include "platform/graphics/GltfReader.h"

#include "platform/graphics/GltfAccessor.h"
#include "platform/graphics/MaterialExtras.h"
#include "platform/graphics/Texture.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

namespace {

/// Leaves a picture encoded; `Texture` decodes the ones that are used.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
    // The encoded bytes go where tinygltf would put pixels, and ReadTexture later hands them to
    // DecodePng.
    image->image.assign(bytes, bytes + size);
    return true;
}

// tinygltf leaves an omitted array empty, which selects the fallback. Longer arrays are fine: a
// rotation or a base colour has four values.
Vec3 ToVec3(const std::vector<double>& values, Vec3 fallback) {
    return values.size() >= 3 ? Vec3(values[0], values[1], values[2]) : fallback;
}

/// glTF colours are linear; ours are as a colour picker gives them. A table, since a city has
/// some hundred thousand of them.
Color FromLinear(Vec3 linear, float alpha) {
    static constexpr int kSteps = 8191;
    static const std::vector<float> table = [] {
        std::vector<float> values;
        for (int i = 0; i <= kSteps; ++i)
            values.push_back(glm::convertLinearToSRGB(Vec3(float(i) / kSteps), 2.4f).x);
        return values;
    }();
    // Rounds to the nearest step, and clamps so that the lookup stays inside the table: 0.5 gives
    // step 4096, while 1 and anything above it give 8191.
    const glm::ivec3 step = glm::clamp(glm::ivec3(linear * float(kSteps) + 0.5f), 0, kSteps);
    return {table[step.r], table[step.g], table[step.b], alpha};
}

Content ReadExtras(const std::string& json, const std::string& source) {
    return json.empty() ? Content() : Content::Parse(json, source);
}

void ReadPose(const tinygltf::Node& source, ModelNode& node) {
    node.position = ToVec3(source.translation, Vec3(0));
    node.scale = ToVec3(source.scale, Vec3(1));
    // glTF stores x, y, z, w, but the quaternion's constructor takes w first.
    if (source.rotation.size() == 4)
        node.rotation = Quat(float(source.rotation[3]), ToVec3(source.rotation, {}));
    // A matrix replaces the separate values. Skew and perspective are dropped, since a node's pose
    // has no place for them.
    if (source.matrix.size() == 16) {
        Vec3 skew;
        Vec4 perspective;
        glm::decompose(Mat4(glm::make_mat4(source.matrix.data())), node.scale, node.rotation,
                       node.position, skew, perspective);
    }
}

} // namespace

void GltfReader::Read(const std::filesystem::path& file, Model& model) {
    const std::string bytes = ReadFile(file);
    model.m_source = file.string();
    model.m_root.name = file.stem().string();

    tinygltf::TinyGLTF parser;
    // Without this the extras_json_string fields, which ReadMaterial and ReadNode parse, would
    // stay empty.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    parser.SetImageLoader(KeepEncoded, nullptr);
    tinygltf::Model gltf;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&gltf, &error, &warning,
                                     reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
        throw ContentError(model.m_source + ": " + error.substr(0, error.find('\n')));
    try {
        GltfReader(gltf, model).ReadAll();
    } catch (const std::out_of_range& problem) {
        throw ContentError(model.m_source + ": damaged model: " + problem.what());
    }
}

void GltfReader::ReadAll() {
    for (const tinygltf::Material& material : m_gltf.materials)
        m_model.m_materials.push_back(ReadMaterial(material));
    for (const tinygltf::Mesh& mesh : m_gltf.meshes)
        ReadMesh(mesh);
    // A file without scenes still yields its materials and meshes, but no nodes.
    if (m_gltf.scenes.empty())
        return;
    // defaultScene is -1 when the file names none, and then the first scene is taken.
    for (const int index : m_gltf.scenes.at(std::max(m_gltf.defaultScene, 0)).nodes)
        Adopt(m_model.m_root, ReadNode(index, m_model.m_root));
}

std::shared_ptr<Material> GltfReader::ReadMaterial(const tinygltf::Material& source) {
    const auto& surface = source.pbrMetallicRoughness;
    auto material = std::make_shared<Material>();
    material->name = source.name;
    material->doubleSided = source.doubleSided;
    material->blend = source.alphaMode == "BLEND"  ? BlendMode::Blend
                      : source.alphaMode == "MASK" ? BlendMode::Cutout
                                                   : BlendMode::Opaque;
    // Only blended materials keep their alpha; for opaque and cutout ones it is 1.
    const float alpha = material->blend == BlendMode::Blend ? surface.baseColorFactor.at(3) : 1;
    material->color = FromLinear(ToVec3(surface.baseColorFactor, Vec3(1)), alpha);
    material->emission = FromLinear(ToVec3(source.emissiveFactor, Vec3(0)), 1);
    if (surface.baseColorTexture.index >= 0)
        material->texture = ReadTexture(surface.baseColorTexture.index);
    // Comes last, so that the extras meet a material whose glTF values are already in place.
    ApplyMaterialExtras(ReadExtras(source.extras_json_string, m_model.m_source), *material);
    return material;
}

std::shared_ptr<Texture> GltfReader::ReadTexture(int index) {
    // A reference into the cache, so the assignment below fills the slot and materials that name
    // the same texture share one decoded picture.
    std::shared_ptr<Texture>& texture = m_textures[index];
    if (!texture) {
        const tinygltf::Texture& source = m_gltf.textures.at(index);
        texture = Texture::DecodePng(m_gltf.images.at(source.source).image, m_model.m_source);
        texture->mipmaps = true;
        // Without a sampler a texture repeats, as glTF prescribes. The wrapping along S decides
        // for both directions.
        texture->repeat = source.sampler < 0 || m_gltf.samplers.at(source.sampler).wrapS !=
                                                    TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    }
    return texture;
}

void GltfReader::ReadMesh(const tinygltf::Mesh& source) {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    // Every mesh gets an entry, even one without triangles, so that this list and m_meshes share
    // the glTF mesh index.
    auto& materials = m_materialsOfMesh.emplace_back();
    for (const tinygltf::Primitive& primitive : source.primitives) {
        // Skipped before anything is stored, which keeps `subMeshes` and `materials` the same
        // length.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
            continue;
        const size_t first = vertices.size();
        ReadVertices(primitive, vertices);
        const size_t added = vertices.size() - first;

        std::optional<GltfAccessor> order;
        if (primitive.indices >= 0)
            order.emplace(m_gltf, primitive.indices);
        // Cuts off an incomplete last triangle: 8 indices become 6. Without an index accessor the
        // vertices are used in their stored order.
        const auto count = static_cast<uint32_t>((order ? order->Count() : added) / 3 * 3);
        subMeshes.push_back({static_cast<uint32_t>(indices.size()), count});
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t index = order ? order->Index(i) : i;
            // Checked against this primitive's own vertices, before the shift by `first`.
            // Otherwise a bad index could land on a vertex of another primitive or past the end.
            if (index >= added)
                throw std::out_of_range("a triangle names a vertex that does not exist");
            indices.push_back(first + index);
        }
        materials.push_back(primitive.material < 0 ? m_plain
                                                   : m_model.m_materials.at(primitive.material));
    }
    auto mesh =
        std::make_shared<Mesh>(std::move(vertices), std::move(indices), std::move(subMeshes));
    mesh->name = source.name;
    m_model.m_meshes.push_back(std::move(mesh));
}

void GltfReader::ReadVertices(const tinygltf::Primitive& source,
                              std::vector<MeshVertex>& vertices) const {
    const size_t first = vertices.size();
    // Positions are required, as `at` throws without them, and they set the number of vertices. A
    // longer attribute is cut to that number; a shorter or absent one leaves the remaining
    // vertices at their defaults.
    const size_t count = GltfAccessor(m_gltf, source.attributes.at("POSITION")).Count();
    vertices.resize(first + count);
    const auto read = [&](const char* attribute, auto store) {
        const auto found = source.attributes.find(attribute);
        if (found == source.attributes.end())
            return;
        const GltfAccessor values(m_gltf, found->second);
        for (size_t i = 0; i < std::min(count, values.Count()); ++i)
            store(vertices[first + i], values.Vector(i));
    };
    read("POSITION", [](MeshVertex& vertex, Vec4 value) { vertex.position = value; });
    read("NORMAL", [](MeshVertex& vertex, Vec4 value) { vertex.normal = value; });
    read("TEXCOORD_0", [](MeshVertex& vertex, Vec4 value) { vertex.uv = value; });
    // A colour with only three components gets an alpha of 1 from GltfAccessor::Vector.
    read("COLOR_0",
         [](MeshVertex& vertex, Vec4 value) { vertex.color = Pack(FromLinear(value, value.a)); });
}

ModelNode GltfReader::ReadNode(int index, const ModelNode& parent) {
    // A tree visits each node at most once, so in a file of 3 nodes a fourth visit means a loop or
    // a shared child. This also ends the recursion that a loop would cause.
    if (++m_nodesRead > m_gltf.nodes.size())
        throw std::out_of_range("the nodes do not form a tree");
    const tinygltf::Node& source = m_gltf.nodes.at(index);
    ModelNode node;
    node.name = source.name;
    ReadPose(source, node);
    // The parent's transform must be final by now, which is why children are read only after their
    // parent's own fields are set.
    node.toModel = glm::scale(
        glm::translate(parent.toModel, node.position) * glm::mat4_cast(node.rotation), node.scale);
    node.extras = ReadExtras(source.extras_json_string, m_model.m_source + ": " + node.name);
    // Draw distance and shadow casting pass down to children that don't set them; `hidden` does
    // not.
    node.drawDistance = node.extras["drawDistance"].Or(parent.drawDistance);
    node.castShadow = node.extras["castShadow"].Or(parent.castShadow);
    node.hidden = node.extras["hidden"].Or(false);
    if (source.mesh >= 0) {
        node.mesh = m_model.m_meshes.at(source.mesh);
        node.materials = m_materialsOfMesh.at(source.mesh);
    }
    for (const int child : source.children)
        Adopt(node, ReadNode(child, node));
    // Adopt appends the levels in file order, so sorting makes that order irrelevant.
    std::ranges::sort(node.lods, {}, &MeshLod::from);
    return node;
}

// Files a finished node under its parent as a detail level, a shadow mesh or an ordinary child;
// the first match wins. The first two hand over only their mesh, and a level its materials too.
// Their pose and children are dropped, so such a mesh must be modelled in the parent's space. Of
// several shadow proxies the last one stays.
void GltfReader::Adopt(ModelNode& parent, ModelNode child) const {
    if (child.mesh && child.extras.Has("lodFrom"))
        parent.lods.push_back({child.extras["lodFrom"].Float(), child.mesh, child.materials});
    else if (child.extras["shadowProxy"].Or(false))
        parent.shadowMesh = child.mesh;
    else
        parent.children.push_back(std::move(child));
}
