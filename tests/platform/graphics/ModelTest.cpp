/*
 * Writes a small binary glTF file, reads it back as a Model and checks the objects made from it,
 * and also how textures let go of their pixels and regain them. Read() takes kDocument, swaps one
 * piece of its text if asked, and appends the geometry, so a test can damage exactly one thing.
 * Its file path is shared with the texture tests, which write or read a PNG there.
 */
#include "platform/graphics/Model.h"
#include "platform/graphics/Texture.h"
#include "support/EngineTest.h"

#include <fstream>

namespace {

// The 48 bytes of the buffer are three positions of three floats, 36 bytes, followed by three
// 4-byte indices, 12 bytes. Read() writes them in that order, and the fault list quotes pieces of
// this text word for word.
const std::string kDocument = R"({
  "asset": {"version": "2.0"},
  "buffers": [{"byteLength": 48}],
  "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 12}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 1, "componentType": 5125, "count": 3, "type": "SCALAR"}],
  "materials": [{"name": "paint", "extras": {"gloss": 0.5},
                 "pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 1, 1]}}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
  "nodes": [{"name": "block", "translation": [10, 0, 0], "children": [1, 3], "extras": {"drawDistance": 80}},
            {"name": "house", "translation": [0, 2, 0], "mesh": 0, "children": [2]},
            {"name": "far", "mesh": 0, "extras": {"lodFrom": 40}},
            {"name": "wall", "mesh": 0, "extras": {"hidden": true, "tag": "Obstacle"}}],
  "scenes": [{"nodes": [0]}]})";

class ModelTest : public EngineTest {
protected:
    float height = 3; ///< Of its one triangle.

    /// The document with one piece of its text replaced.
    std::shared_ptr<Model> Read(const std::string& from = "", const std::string& to = "") {
        std::string json = kDocument;
        // With the default empty strings this changes nothing. A piece that is not in the document
        // makes replace() throw std::out_of_range, which fails the test instead of passing for a
        // ContentError.
        json.replace(json.find(from), from.size(), to);
        // Chunks of a GLB file are multiples of 4 bytes long, and JSON is padded with spaces: 1001
        // bytes become 1004.
        json.resize((json.size() + 3) / 4 * 4, ' ');
        const auto jsonSize = static_cast<uint32_t>(json.size());

        std::ofstream out(file, std::ios::binary);
        const auto write = [&]<class T>(std::initializer_list<T> values) {
            out.write(reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T));
        };
        out << "glTF";
        // The total length is 12 bytes of file header, two chunk headers of 8, 48 of geometry and
        // the JSON: 76 + jsonSize.
        write({2u, 76 + jsonSize, jsonSize});
        out << "JSON" << json;
        write({48u, 0x004e4942u});
        write({0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, height, 0.0f});
        write({0u, 1u, 2u});
        // Closing flushes the bytes, which must be on disk before the model is read.
        out.close();
        return Model::Read(file);
    }

    const std::filesystem::path file = dataDir.Path() / "street.glb";
};

TEST_F(ModelTest, BecomesObjectsThatOutliveItsHandle) {
    // The only handle to the model is a temporary that is gone after this line, so the objects
    // have to keep what they need alive.
    GameObject& root = Read()->Instantiate();

    auto& house = root.Require("house").Get<MeshRenderer>();
    // The corner (1, 3, 0) is moved by the house's (0, 2, 0) and its parent's (10, 0, 0). The draw
    // distance of 80 is also taken from the parent.
    EXPECT_EQ(house.WorldBounds().max, Vec3(11, 5, 0));
    EXPECT_EQ(house.drawDistance, 80);
    ASSERT_EQ(house.lods.size(), 1u);
    // A child with lodFrom turns into a level of detail of its parent and gets no object of its
    // own.
    EXPECT_EQ(root.Find("far"), nullptr);
    // The file's colour factors are linear, and a linear 0.214 is about 0.5 in sRGB.
    EXPECT_NEAR(house.SharedMaterial().color.r, 0.5f, 0.005f);
    EXPECT_EQ(house.SharedMaterial().gloss, 0.5f);

    GameObject& wall = root.Require("wall");
    EXPECT_EQ(wall.GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(wall.Get<ModelPart>().Node().extras["tag"].String(), "Obstacle");
}

TEST_F(ModelTest, AReleasedPictureComesBackAndKeepsWhatWasWrittenOnIt) {
    const PackedColor red(255, 0, 0, 255);
    const PackedColor green(0, 255, 0, 255);
    ASSERT_TRUE(Texture(2, 1, red).WritePng(file));
    const auto picture = Texture::ReadPng(file);
    picture->ReleasePixels();
    // Writing one pixel of a released picture must first bring back its red neighbour, and the
    // second release must not lose the green.
    picture->Write(0, 0, 1, 1, {&green, 1});
    picture->ReleasePixels();
    EXPECT_EQ(picture->Pixel(0, 0), green);
    EXPECT_EQ(picture->Pixel(1, 0), red);
}

TEST_F(ModelTest, DamagedFilesAreContentErrors) {
    // In turn: broken JSON, 300 positions in a view that holds 3, an index 2 with only 2
    // positions, a material that does not exist, a house that has its own parent as a child, and
    // text for a number.
    const std::pair<const char*, const char*> faults[] = {
        {R"("asset")", "asset"},
        {R"(5126, "count": 3)", R"(5126, "count": 300)"},
        {R"(5126, "count": 3)", R"(5126, "count": 2)"},
        {R"("material": 0)", R"("material": 7)"},
        {R"("children": [2])", R"("children": [0])"},
        {R"("lodFrom": 40)", R"("lodFrom": "far")"},
    };
    for (const auto& [from, to] : faults)
        EXPECT_THROW(Read(from, to), ContentError) << to;
    EXPECT_THROW(Read()->RequireMaterial("rust"), ContentError);
    // The Read() above left a sound model in the file, which is no PNG.
    EXPECT_THROW(Texture::ReadPng(file), ContentError);
    // This stays set for later reads, so it comes last.
    height = NAN;
    EXPECT_THROW(Read(), ContentError);
}

} // namespace
