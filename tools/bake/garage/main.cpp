/// Bakes the garage's showroom: eight walls round a turntable, furnished by garage/showroom.json.
/// The room's light is painted into its vertices; only the floor and the props are lit in the game.

#include "bake/common/Baker.h"
#include "bake/common/Model.h"
#include "bake/common/Shapes.h"
#include "bake/garage/Props.h"

namespace {

using namespace bake;

constexpr int kSides = 8;
constexpr int kRoundSides = 64;
constexpr float kDeckHeight = 0.14f; ///< Of the turntable; the car stands at y = 0 on top of it.
constexpr float kTileMetres = 2.4f;
constexpr int kPicturePixels = 768; ///< Across the widest pictures.

/// A flat ring that faces up, shading from one colour to another.
Mesh Ring(float inner, float outer, float y, Color innerColor, Color outerColor) {
    // The profile runs from the outer edge to the inner one, which makes the face look up; callers
    // flip it for a ceiling. Colours sit on the two edges alone and blend across the ring, so a
    // gradient with more stops needs more rings.
    Mesh ring = Lathe({{outer, y}, {inner, y}}, kRoundSides);
    for (Vertex& vertex : ring.vertices)
        vertex.color = glm::mix(
            innerColor, outerColor,
            InverseLerp(inner, outer, glm::length(Vec2(vertex.position.x, vertex.position.z))));
    return ring;
}

/// A face that shades from its edge a-b to its edge c-d.
Mesh Fade(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color from, Color to) {
    Mesh face;
    face.Quad(a, b, c, d, from);
    // The exact comparison relies on the quad keeping its corners just as they were passed in.
    for (Vertex& vertex : face.vertices)
        if (vertex.position == c || vertex.position == d)
            vertex.color = to;
    return face;
}

/// An upright band of a wall, `z` in front of it.
Mesh Band(float left, float right, float bottom, float top, float z, Color below, Color above) {
    return Fade({left, bottom, z}, {right, bottom, z}, {right, top, z}, {left, top, z}, below,
                above);
}

// Collects the room in a few meshes, one per material, and turns them into model parts at the end.
// The floor of the room lies kDeckHeight below y = 0, and the walls are built in their own frame,
// where the floor is y = 0.
class Showroom {
public:
    // The other measures are read from m_plan, so it must stay declared before them. Half a wall
    // is radius * tan(180 / 8 degrees): a radius of 10 m gives 4.14 m, a wall 8.28 m wide.
    explicit Showroom(const std::filesystem::path& content)
        : m_content(content), m_plan(Content::Read(content / "garage/showroom.json")),
          m_radius(m_plan["radius"].Float()), m_height(m_plan["height"].Float()),
          m_halfWall(m_radius * std::tan(glm::pi<float>() / kSides)) {}

    // Can be called once, as it moves the model out. The walls have to be added before the parts,
    // because they still fill the shared meshes that become parts below.
    Model Build() {
        AddFloor();
        AddTurntable();
        AddCeiling();
        for (const Content& wall : m_plan["walls"].Items())
            AddWall(wall);

        const Extras unlit{{"unlit", true}};
        AddPart("props", m_props, {.gloss = 0.12f});
        AddPart("room", m_painted, {.extras = unlit});
        AddPart("shade", m_shade, {.alpha = Alpha::Blend, .extras = unlit});
        AddPart("glow", m_glow,
                {.alpha = Alpha::Blend, .extras = {{"unlit", true}, {"additive", true}}});
        // One part and one texture per file, however often the picture hangs in the room.
        for (const auto& [file, mesh] : m_pictures) {
            Picture picture = Picture::ReadSvg(m_content / file);
            // A drawing wider than the limit is read again at 768 pixels; one of 500 keeps its own
            // size.
            if (picture.Width() > kPicturePixels)
                picture = Picture::ReadSvg(m_content / file, kPicturePixels);
            picture.BleedEdges();
            AddPart(
                std::filesystem::path(file).stem(), mesh,
                {.texture = m_model.AddTexture(picture), .alpha = Alpha::Blend, .extras = unlit});
        }
        // An empty node at the origin, the centre of the deck's top.
        m_model.AddNode({.name = "car_spot"});
        return std::move(m_model);
    }

private:
    Color Tone(const char* name) const { return m_plan["colors"][name].AsColor(); }

    // Makes a node and a material that share the name. No part of the room casts a shadow.
    void AddPart(const std::string& name, const Mesh& mesh, Material material) {
        material.name = name;
        m_model.AddNode({.name = name, .extras = {{"castShadow", false}}}, mesh,
                        m_model.AddMaterial(material));
    }

    void AddFloor() {
        const float inner = m_plan["turntable"].Float();
        // Two rings give the floor three colour stops. The colour at the midpoint is already 60%
        // of the way to the edge colour, so it changes faster near the turntable.
        const float middle = (inner + m_radius) / 2;
        const Color halfway = glm::mix(Tone("floorCentre"), Tone("floorEdge"), 0.6f);
        Mesh floor = Ring(inner, middle, -kDeckHeight, Tone("floorCentre"), halfway);
        // The corners of an octagon lie at radius / cos(22.5 degrees), about 1.08 times the
        // radius, so 1.1 carries the floor beneath them.
        floor.Append(Ring(middle, m_radius * 1.1f, -kDeckHeight, halfway, Tone("floorEdge")));
        const int tiles = m_model.AddTexture(Picture::ReadSvg(m_content / "garage/floor.svg"));
        AddPart("floor", floor.ProjectUv(kTileMetres),
                {.texture = tiles, .extras = {{"unlit", true}}});
        // The box is 1 m high and centred at -0.5, so its top is at y = 0, level with the deck and
        // not with the lower floor around it.
        m_model.AddNode({.name = "ground",
                         .position = {0, -0.5f, 0},
                         .extras = {{"collider", std::string("box")},
                                    {"size", Vec3(m_radius * 2, 1, m_radius * 2)}}});
    }

    void AddTurntable() {
        const float radius = m_plan["turntable"].Float();
        const Color glow = Tone("glow");
        const Color steel = Tone("steel");
        Mesh deck = Ring(0, radius - 0.5f, 0, Rgb(0xdde4f0), Rgb(0x8e9ab6));
        deck.Append(Ring(radius - 0.5f, radius - 0.44f, 0, Tone("accent"), Tone("accent")));
        deck.Append(Ring(radius - 0.44f, radius, 0, steel, steel));
        // A mark on every second side, 32 in all, in the middle of the steel ring. The box is
        // first moved out to the rim, so that the turn then swings it around the axis.
        for (int i = 0; i < kRoundSides; i += 2)
            deck.Append(Box({0.05f, 0.004f, 0.2f}, Rgb(0x8e9ab6)).Move({0, 0.002f, radius - 0.22f}),
                        At({}, {0, i * 360.0f / kRoundSides, 0}));
        // A narrow bevel from the deck down to the upright side. That side is a separate, unlit
        // strip in the glow colour, which runs from the floor up to -0.05.
        deck.Append(Lathe({{radius + 0.05f, -0.05f}, {radius, 0}}, kRoundSides, Rgb(0xaab4c8)));
        AddPart("turntable", deck, {});

        m_painted.Append(Lathe({{radius + 0.05f, -kDeckHeight}, {radius + 0.05f, -0.05f}},
                               kRoundSides, glm::mix(glow, kWhite, 0.4f)));
        // 12 mm above the floor, so that flat things laid on it do not flicker against it.
        const float floor = 0.012f - kDeckHeight;
        m_glow.Append(
            Ring(radius, radius + 1.1f, floor, WithAlpha(glow, 0.4f), WithAlpha(glow, 0)));
        // The 64 dashes are 0.3 m long. With a turntable of 3 m they lie on a circle of 5 m, one
        // every 0.49 m, which leaves gaps of 0.19 m.
        for (int i = 0; i < kRoundSides; ++i) // A dashed safety line.
            m_painted.Append(Box({0.3f, 0.004f, 0.1f}, Tone("accent")).Move({0, floor, radius + 2}),
                             At({}, {0, i * 360.0f / kRoundSides, 0}));
    }

    void AddCeiling() {
        // The walls are m_height tall but start kDeckHeight below zero, so their tops are here.
        // The rings face up and are flipped to look down into the room.
        const float y = m_height - kDeckHeight;
        m_painted.Append(Ring(0, m_radius * 1.1f, y, Tone("steel"), Tone("wallDark")).Flip());
        for (const float radius : {2.2f, 4.4f, 8.0f})
            m_painted.Append(
                Ring(radius, radius + 0.3f, y - 0.3f, Tone("lamp"), Tone("lamp")).Flip());
    }

    /// A wall is built along X, standing on the origin and facing +Z, and then put in its place.
    void AddWall(const Content& wall) {
        // Read from the right: the wall is pushed back by the radius, swung around the room's axis
        // and lowered to the floor. The extra 180 means that yaw 0 stands at +Z and faces -Z,
        // towards the centre.
        const Mat4 place =
            At({0, -kDeckHeight, 0}, {0, wall["yaw"].Float() + 180, 0}) * At({0, 0, -m_radius});
        AddPanelling(place);
        // A wall brings the pillar at its +X end, so neighbours do not both build one in the same
        // corner. Half of the 45 degrees between two walls turns it to face the centre.
        AddLightColumn(place * At({m_halfWall, 0, 0}, {0, -180.0f / kSides, 0}));
        if (wall.Has("pictures"))
            for (const Content& picture : wall["pictures"].Items())
                HangPicture(picture, place);
        for (const Content& prop : wall["props"].Items())
            PlaceProp(prop, place);
    }

    void AddPanelling(const Mat4& place) {
        constexpr int kPanels = 6;
        constexpr float kDado = 1.05f, kCove = 4.5f, kSeam = 0.02f;
        const Color lit = Tone("wallLit"), dark = Tone("wallDark"), steel = Tone("steel");
        const float w = m_halfWall;
        // A dark backing 4 cm behind the panels. It shows through the seams, which are 4 cm wide
        // because a panel gives up kSeam on both sides.
        Mesh wall = Band(-w, w, 0, m_height, -0.04f, dark, dark);
        for (int i = 0; i < kPanels; ++i) {
            const float left = glm::mix(-w, w, float(i) / kPanels) + kSeam;
            const float right = glm::mix(-w, w, float(i + 1) / kPanels) - kSeam;
            wall.Append(Band(left, right, 0, kDado, 0, steel * Color(Vec3(0.6f), 1), steel));
            wall.Append(Band(left, right, kDado, kCove, 0, glm::mix(lit, dark, 0.65f), lit));
        }
        // The trim and the light strip stand 2 cm in front of the panels they overlap.
        wall.Append(
            Band(-w, w, kDado - 0.05f, kDado + 0.07f, 0.02f, Tone("accent"), Tone("accent")));
        wall.Append(Band(-w, w, kCove, kCove + 0.1f, 0.02f, Tone("glow"), Tone("lamp")));
        wall.Append(BoxBetween({-w, kCove + 0.1f, 0}, {w, kCove + 0.5f, 0.3f}, steel));
        m_painted.Append(wall, place);
        // A soft shadow on the floor, darkest at the wall and gone 1.2 m out. Layers on the floor
        // use heights of their own, 0.008 here, 0.012 under props and 0.016 for light streaks, so
        // that they do not flicker where they cross.
        m_shade.Append(Fade({-w, 0.008f, 1.2f}, {w, 0.008f, 1.2f}, {w, 0.008f, 0}, {-w, 0.008f, 0},
                            kClear, WithAlpha(kBlack, 0.45f)),
                       place);
    }

    /// A pillar with a light panel, its halo on the pillar and its streak on the floor.
    void AddLightColumn(const Mat4& place) {
        // The pillar is 1 m deep, so its front is at 0.5: the lamp sits 2 cm before it and the
        // halo another 1 cm before the lamp.
        constexpr float kHalf = 0.13f, kFront = 0.52f, kFoot = 0.45f, kTop = 4.3f;
        const Color lamp = Tone("lamp"), halo = WithAlpha(Tone("glow"), 0.55f);
        // The same colour with no opacity, so the glow fades out without shifting in hue.
        const Color none = WithAlpha(halo, 0);
        m_props.Append(
            BevelledBox({0.8f, m_height, 1}, 0.1f, Tone("steel")).Move({0, m_height / 2, 0}),
            place);
        m_painted.Append(Band(-kHalf, kHalf, kFoot, kTop, kFront, lamp, lamp), place);
        Mesh glow;
        const float z = kFront + 0.01f;
        glow.AppendPair(Fade({kHalf, kTop, z}, {kHalf, kFoot, z}, {0.6f, kFoot - 0.2f, z},
                             {0.6f, kTop + 0.2f, z}, halo, none));
        // The streak starts at the pillar and widens from 0.4 to 0.8 m as it fades out, 4.5 m into
        // the room.
        glow.Append(Fade({-0.4f, 0.016f, 4.5f}, {0.4f, 0.016f, 4.5f}, {0.2f, 0.016f, z},
                         {-0.2f, 0.016f, z}, none, WithAlpha(halo, 0.35f)));
        m_glow.Append(glow, place);
    }

    void HangPicture(const Content& plan, const Mat4& place) {
        const std::string file = plan["file"].String();
        const Picture drawing = Picture::ReadSvg(m_content / file);
        const float width = plan["width"].Float();
        // The height follows the drawing's proportions: 2 m wide and 400 by 300 pixels gives 2 by
        // 1.5 m.
        const Vec2 half = Vec2(width, width * drawing.Height() / drawing.Width()) / 2.0f;
        const Mat4 hook = place * At({plan["at"].AsVec2(), 0.1f});
        // The first use of a file creates its mesh, and later ones add to it. Build makes the
        // textures afterwards.
        m_pictures[file].Append(Band(-half.x, half.x, -half.y, half.y, 0, kWhite, kWhite), hook);
        // The frame shows 8 cm on all four sides. Its front is 2 cm behind the picture and its
        // back is sunk into the wall.
        if (plan["framed"].Or(false))
            m_props.Append(BevelledBox({half * 2.0f + 0.16f, 0.12f}, 0.03f, Rgb(0xdfe5ee)),
                           hook * At({0, 0, -0.08f}));
    }

    void PlaceProp(const Content& plan, const Mat4& place) {
        // The plan gives the distance along the wall and then the distance out from it. Without a
        // turn the prop faces into the room.
        const Vec2 at = plan["at"].AsVec2();
        const Mat4 stand = place * At({at.x, 0, at.y}, {0, plan["turn"].Or(0.0f), 0});
        const Mesh prop = BuildProp(plan);
        m_props.Append(prop, stand);

        // Measured before the prop is placed, so the shadow goes through the same matrix and turns
        // with it. A prop 1 m wide gets a shadow reaching 0.9 m from its middle, 0.4 m past its
        // side.
        const Bounds bounds = prop.GetBounds();
        const Vec3 reach = bounds.Size() * 0.75f + 0.15f;
        m_shade.Append(Ring(0, 1, 0, WithAlpha(kBlack, 0.85f), kClear),
                       stand * At({bounds.Centre().x, 0.012f, bounds.Centre().z}, Vec3(0), reach));
    }

    std::filesystem::path m_content;
    Content m_plan;
    float m_radius; ///< To the middle of a wall.
    float m_height;
    float m_halfWall;

    Model m_model;
    Mesh m_props;
    Mesh m_painted;
    Mesh m_shade;
    Mesh m_glow;
    std::map<std::string, Mesh> m_pictures;
};

void BakeShowroom(const Folders& folders) {
    Showroom(folders.content).Build().Write(folders.assets / "garage/showroom.glb");
}

} // namespace

int main(int argc, char** argv) {
    return Run(argc, argv, BakeShowroom);
}
