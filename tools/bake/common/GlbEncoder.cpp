/*
 * Encodes a Model as the bytes of one binary glTF file. The Encoder does all its work in the
 * constructor: pictures, materials, meshes and nodes are added in the model's own order, so the
 * indices by which they refer to each other carry over unchanged. Mesh data passes from
 * AddPrimitive through an accessor to a buffer view, and all of it ends up in a single buffer,
 * next to the pictures. Bytes then only writes out the result.
 */
#include "bake/common/GlbEncoder.h"

#include "bake/common/Model.h"
#include "platform/core/Content.h"

#include <tiny_gltf.h>

#include <sstream>

namespace bake {
namespace {

using tinygltf::Value;

template <int N>
std::vector<double> Numbers(glm::vec<N, float> vector) {
    // Pointers do not convert to double, so the braces choose the constructor that copies a range.
    return {&vector[0], &vector[0] + N};
}

// Visits the value of an extra. Vectors and lists become arrays item by item, so a list of vectors
// turns into an array of arrays.
struct ToValue {
    Value operator()(bool value) const { return Value(value); }
    Value operator()(int value) const { return Value(value); }
    Value operator()(float value) const { return Value(double{value}); }
    Value operator()(const std::string& value) const { return Value(value); }

    template <int N>
    Value operator()(glm::vec<N, float> vector) const {
        return (*this)(std::vector<float>(&vector[0], &vector[0] + N));
    }

    template <class Item>
    Value operator()(const std::vector<Item>& items) const {
        Value::Array array;
        for (const Item& item : items)
            array.push_back((*this)(item));
        return Value(std::move(array));
    }
};

Value ToGltf(const Extras& extras) {
    Value::Object object;
    for (const auto& [name, extra] : extras)
        object[name] = std::visit(ToValue{}, extra);
    // An empty Value keeps the extras out of the file altogether.
    return object.empty() ? Value() : Value(std::move(object));
}

// Colour factors and vertex colours are linear in glTF, while alpha is not converted, only
// clamped.
Vec4 Linear(Color color) {
    return {ToLinear(color), Clamp01(color.a)};
}

tinygltf::Material ToGltf(const Material& material) {
    constexpr std::array kAlphaModes{"OPAQUE", "MASK", "BLEND"};
    tinygltf::Material result;
    result.name = material.name;
    result.pbrMetallicRoughness.baseColorFactor = Numbers(Linear(material.color));
    result.pbrMetallicRoughness.baseColorTexture.index = material.texture;
    result.pbrMetallicRoughness.metallicFactor = 0;
    // A gloss of 0 gives a roughness of 1, and a gloss of 1 gives 0.2. The exact gloss also
    // travels in the extras when it is above 0.
    result.pbrMetallicRoughness.roughnessFactor = 1 - 0.8 * material.gloss;
    result.emissiveFactor = Numbers(ToLinear(material.emissive));
    // The names have to stay in the order of the enum that indexes them.
    result.alphaMode = kAlphaModes[static_cast<int>(material.alpha)];
    result.doubleSided = material.doubleSided;
    Extras extras = material.extras;
    if (material.gloss > 0)
        extras["gloss"] = material.gloss;
    result.extras = ToGltf(extras);
    return result;
}

tinygltf::Node ToGltf(const Node& node) {
    tinygltf::Node result;
    result.name = node.name;
    result.mesh = node.mesh;
    const Quat& turn = node.rotation;
    result.translation = Numbers(node.position);
    // The constructor of Quat takes w first, but glTF stores it last. A turn or scale that changes
    // nothing is left out, as readers assume the same defaults.
    if (turn != Quat(1, 0, 0, 0))
        result.rotation = {turn.x, turn.y, turn.z, turn.w};
    if (node.scale != Vec3(1))
        result.scale = Numbers(node.scale);
    result.extras = ToGltf(node.extras);
    return result;
}

class Encoder {
public:
    explicit Encoder(const Model& model) {
        m_gltf.asset.version = "2.0";
        m_gltf.asset.generator = "Okandra bake";
        // Needed because the normals are stored as bytes, which plain glTF does not allow.
        m_gltf.extensionsUsed = m_gltf.extensionsRequired = {"KHR_mesh_quantization"};
        m_gltf.defaultScene = 0;
        // The scene has to exist before AddNode hangs the root nodes on it.
        m_gltf.scenes.emplace_back();
        for (const Picture& picture : model.Textures())
            AddTexture(picture);
        for (const Material& material : model.Materials())
            m_gltf.materials.push_back(ToGltf(material));
        for (const Model::NamedMesh& mesh : model.Meshes())
            AddMesh(mesh);
        for (const Node& node : model.Nodes())
            AddNode(node);
    }

    std::string Bytes() const {
        std::ostringstream stream;
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&m_gltf, stream, false, true))
            throw ContentError("cannot encode a model");
        return std::move(stream).str();
    }

private:
    int AddView(const void* data, size_t size, int target) {
        m_gltf.buffers.resize(1);
        auto& bytes = m_gltf.buffers[0].data;
        tinygltf::BufferView& view = m_gltf.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = bytes.size();
        view.byteLength = size;
        view.target = target;
        // Rounds up to a multiple of 4, so 10 bytes take 12 and the next view starts aligned. The
        // view itself keeps its true length.
        bytes.resize(bytes.size() + (size + 3) / 4 * 4);
        std::memcpy(&bytes[view.byteOffset], data, size);
        return static_cast<int>(m_gltf.bufferViews.size()) - 1;
    }

    template <class Item>
    int AddAccessor(const std::vector<Item>& items, int type, int componentType) {
        // Scalars are taken to be indices and everything else vertex data.
        const int target = type == TINYGLTF_TYPE_SCALAR ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER
                                                        : TINYGLTF_TARGET_ARRAY_BUFFER;
        tinygltf::Accessor& accessor = m_gltf.accessors.emplace_back();
        // AddView adds no accessors, so the reference taken above stays valid.
        accessor.bufferView = AddView(items.data(), items.size() * sizeof(Item), target);
        accessor.count = items.size();
        accessor.type = type;
        accessor.componentType = componentType;
        return static_cast<int>(m_gltf.accessors.size()) - 1;
    }

    template <int N>
    int AddFloats(const Mesh& mesh, glm::vec<N, float> Vertex::*field) {
        std::vector<glm::vec<N, float>> values;
        for (const Vertex& vertex : mesh.vertices)
            values.push_back(vertex.*field);
        return AddAccessor(values, N == 2 ? TINYGLTF_TYPE_VEC2 : TINYGLTF_TYPE_VEC3,
                           TINYGLTF_COMPONENT_TYPE_FLOAT);
    }

    int AddPositions(const Mesh& mesh) {
        const int accessor = AddFloats(mesh, &Vertex::position);
        const Bounds bounds = mesh.GetBounds();
        // glTF requires the bounds of positions, though not of other attributes.
        m_gltf.accessors[accessor].minValues = Numbers(bounds.min);
        m_gltf.accessors[accessor].maxValues = Numbers(bounds.max);
        return accessor;
    }

    int AddIndices(const Mesh& mesh) {
        // The largest 16-bit value, 65535, is reserved in glTF for restarting a primitive, so it
        // must not occur as an index. Meshes of 65534 vertices or fewer stay below it.
        if (mesh.vertices.size() >= std::numeric_limits<uint16_t>::max())
            return AddAccessor(mesh.indices, TINYGLTF_TYPE_SCALAR,
                               TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        const std::vector<uint16_t> narrow(mesh.indices.begin(), mesh.indices.end());
        return AddAccessor(narrow, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    }

    /// Stores what `read` gives for each vertex as fractions of the range of `Packed`'s integers.
    template <class Packed, class Read>
    int AddFractions(const Mesh& mesh, int type, int componentType, Read read) {
        // This is 65535 for the 16-bit types and 127 for signed bytes. `read` has to stay within 0
        // to 1, or -1 to 1 when signed, as larger values would not fit. A normal of (0, 0.6, 0.8)
        // is stored as 0, 76, 102.
        constexpr float kLargest = std::numeric_limits<typename Packed::value_type>::max();
        std::vector<Packed> values;
        for (const Vertex& vertex : mesh.vertices)
            values.emplace_back(glm::round(read(vertex) * kLargest));
        const int accessor = AddAccessor(values, type, componentType);
        m_gltf.accessors[accessor].normalized = true;
        // AddAccessor has just added this view, so it is the last one. The stride makes readers
        // step over the padding byte of the normals.
        m_gltf.bufferViews.back().byteStride = sizeof(Packed);
        return accessor;
    }

    int AddColors(const Mesh& mesh) {
        return AddFractions<glm::u16vec4>(mesh, TINYGLTF_TYPE_VEC4,
                                          TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                          [](const Vertex& v) { return Linear(v.color); });
    }

    /// The fourth byte only pads each to the alignment that glTF asks for.
    int AddNormals(const Mesh& mesh) {
        return AddFractions<glm::i8vec4>(
            mesh, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_BYTE,
            [](const Vertex& v) { return Vec4(NormalizeOr(v.normal, kUp), 0); });
    }

    int AddTextureCoordinates(const Mesh& mesh) {
        const auto repeats = [](const Vertex& v) { return v.uv != glm::clamp(v.uv, 0.0f, 1.0f); };
        // A repeating texture needs coordinates such as 2.5, which a fraction cannot hold. One
        // such vertex switches the whole primitive to floats.
        if (std::ranges::any_of(mesh.vertices, repeats))
            return AddFloats(mesh, &Vertex::uv);
        return AddFractions<glm::u16vec2>(mesh, TINYGLTF_TYPE_VEC2,
                                          TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                          [](const Vertex& v) { return v.uv; });
    }

    tinygltf::Primitive AddPrimitive(const Primitive& source) {
        Mesh mesh = source.mesh;
        // Welding works on a copy and comes first, because the number of vertices decides the
        // width of the indices and the attributes must all have the same count.
        mesh.Weld();

        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = source.material;
        primitive.indices = AddIndices(mesh);
        primitive.attributes["POSITION"] = AddPositions(mesh);
        primitive.attributes["NORMAL"] = AddNormals(mesh);
        // Without this attribute the colour counts as white, so an all-white mesh looks the same
        // and takes less room.
        if (std::ranges::any_of(mesh.vertices, [](const Vertex& v) { return v.color != kWhite; }))
            primitive.attributes["COLOR_0"] = AddColors(mesh);
        if (std::ranges::any_of(mesh.vertices, [](const Vertex& v) { return v.uv != Vec2(0); }))
            primitive.attributes["TEXCOORD_0"] = AddTextureCoordinates(mesh);
        return primitive;
    }

    void AddMesh(const Model::NamedMesh& source) {
        tinygltf::Mesh& mesh = m_gltf.meshes.emplace_back();
        mesh.name = source.name;
        for (const Primitive& primitive : source.primitives)
            mesh.primitives.push_back(AddPrimitive(primitive));
    }

    void AddTexture(const Picture& picture) {
        const std::string png = picture.EncodePng();
        // The index is the number of images so far, so it has to be read before the image is
        // added.
        m_gltf.textures.emplace_back().source = static_cast<int>(m_gltf.images.size());
        tinygltf::Image& image = m_gltf.images.emplace_back();
        image.mimeType = "image/png";
        // A target of 0 marks the view as neither vertices nor indices.
        image.bufferView = AddView(png.data(), png.size(), 0);
    }

    void AddNode(const Node& node) {
        // A parent has to come before its children in the model, or its index would not exist yet.
        // The child is listed before the node is added, because growing the node list can move it
        // and leave `siblings` dangling.
        auto& siblings =
            node.parent == kNone ? m_gltf.scenes[0].nodes : m_gltf.nodes[node.parent].children;
        siblings.push_back(static_cast<int>(m_gltf.nodes.size()));
        m_gltf.nodes.push_back(ToGltf(node));
    }

    tinygltf::Model m_gltf;
};

} // namespace

std::string EncodeGlb(const Model& model) {
    return Encoder(model).Bytes();
}

} // namespace bake
