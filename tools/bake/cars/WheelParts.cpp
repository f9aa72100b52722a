/*
 * Builds the parts of a wheel of radius 1 and paints the textures that go on them. The meshes are
 * made lying face up, with Y as the axle and kFace as the height of the face, and Upright turns
 * each one as the last step. Meshes and materials are made separately but share a layout: the
 * tyre's V coordinates must agree with kTreadStart in AddTireMaterial, and the disc's with the
 * unit circle in AddDiscMaterial. Pattern functions answer for one spot at a time, and Painted
 * calls them for each sample.
 */
#include "bake/cars/WheelParts.h"

#include "bake/common/Shapes.h"

namespace bake {
namespace {

constexpr int kSides = 18;
constexpr float kFace = kUnitWheelWidth / 2;
constexpr float kRimRadius = 0.7f;
constexpr float kDiscRadius = 0.54f;
constexpr float kTireRepeats = 3; ///< Of its texture, round the wheel.
constexpr float kTreadStart =
    0.5f; ///< The texture holds the sidewall above this and the tread below.

/// Parts are turned on a lathe about Y, face up, and then stood on their edge.
Mesh Upright(Mesh mesh) {
    // Turning -90 degrees about Z takes +Y to +X, the side a wheel shows.
    return mesh.Transform(At({}, Vec3(0, 0, -90)));
}

// Alpha on an opaque material is no opacity but a share of its gloss, as Shade in Studio.cpp reads
// it, so this keeps a tenth of the shine.
Color Matt(Color color) {
    return WithAlpha(color, 0.1f);
}

bool Within(float value, float from, float to) {
    return value >= from && value < to;
}

/// Whether a groove runs through a spot; `across` is -1 to 1 over the tread.
bool InGroove(const Content& tire, const std::string& tread, float around, float across) {
    const float side = std::abs(across);
    // Makes `count` cuts in one length of the texture, each `width` of its pitch wide. The count
    // has to be whole for the pattern to join at the texture's ends; with three repeats, 12 cuts
    // become 36 round the wheel.
    const auto cut = [&](float count, float slant, float width) {
        return glm::fract(around * count + slant) < width;
    };
    if (tread == "ribs")
        return Within(side, 0.14f, 0.24f) || Within(side, 0.55f, 0.65f) ||
               (side > 0.65f && cut(12, 0, 0.22f));
    // The slant grows with the distance from the middle on both halves, which bends each cut into
    // a V.
    if (tread == "arrows")
        return side < 0.06f || cut(7, side * 1.6f, 0.28f);
    // Beyond 0.35 the cuts are moved by half a pitch, so the outer blocks are staggered against
    // the inner ones.
    if (tread == "blocks")
        return Within(side, 0.28f, 0.42f) || cut(5, side > 0.35f ? 0.5f : 0, 0.34f);
    if (tread == "waves")
        return glm::fract(across * 2 + std::abs(glm::fract(around * 8) - 0.5f)) < 0.3f;
    if (tread != "slick")
        tire["tread"].Fail("is not a tread");
    return false;
}

/// Whether the sidewall is coloured at a spot; `out` is 0 at the rim and 1 at the tread.
bool OnWallPrint(const Content& tire, const std::string& wall, float around, float out) {
    if (wall == "line")
        return Within(out, 0.42f, 0.62f);
    if (wall == "band")
        return out < 0.72f;
    if (wall == "twin")
        return Within(out, 0.2f, 0.36f) || Within(out, 0.56f, 0.72f);
    // Each repeat covers a third of the wheel, so this draws three arcs of about 74 degrees.
    if (wall == "arcs")
        return Within(out, 0.3f, 0.7f) && around < 0.62f;
    if (wall == "ticks")
        return Within(out, 0.22f, 0.75f) && around < 0.7f && glm::fract(around * 10 + out) < 0.6f;
    // The edge of the print zigzags between 0.15 and 0.85, six times in each repeat.
    if (wall == "teeth")
        return out < 0.15f + 1.4f * std::abs(glm::fract(around * 6) - 0.5f);
    // Two rings that meet at 0.45, with the coloured halves swapped between them.
    if (wall == "chequer")
        return Within(out, 0.1f, 0.8f) && (glm::fract(around * 8) < 0.5f) == (out < 0.45f);
    if (wall != "plain")
        tire["wall"].Fail("is not a sidewall");
    return false;
}

/// Twice oversampled, from the colour at each texture coordinate.
template <class Shade>
Picture Painted(int width, int height, Shade shade) {
    Picture picture(width * 2, height * 2);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = shade((Vec2(x, y) + 0.5f) / Vec2(width * 2, height * 2));
    return picture.Shrunk(2);
}

/// A ridge from the hub to the rim, between two angles in degrees.
Mesh Spoke(Vec2 angles, Vec2 widths, float dish, Color color) {
    const auto end = [](float degrees, float radius, float height) {
        const float angle = glm::radians(degrees);
        return Vec3(std::sin(angle) * radius, height, std::cos(angle) * radius);
    };
    // A foot, two top edges and a foot: the sides fall by 0.09 and flare to 1.25 times the width
    // at the top.
    const auto section = [](Vec3 top, Vec3 sideways) {
        const Vec3 down(0, 0.09f, 0);
        return std::vector{top + sideways * 1.25f - down, top + sideways, top - sideways,
                           top - sideways * 1.25f - down};
    };
    // The inner end starts under the hub. With a dish of 0.06 it lies at 0.29, below the hub's top
    // at 0.32, while the outer end stays at 0.35 whatever the dish.
    const Vec3 inner = end(angles.x, 0.1f, kFace - 0.03f - dish);
    const Vec3 outer = end(angles.y, kRimRadius - 0.04f, kFace - 0.03f);
    // Half a unit long, so that `widths` gives full widths once a section has gone to both sides.
    const Vec3 sideways = glm::normalize(glm::cross(kUp, outer - inner)) / 2.0f;
    return Loft({section(inner, sideways * widths.x), section(outer, sideways * widths.y)}, color,
                {.closed = false});
}

} // namespace

Mesh TireMesh() {
    const std::vector<Vec2> profile{{0, -kFace + 0.1f}, {0.92f, -kFace},
                                    {1, -kFace + 0.1f}, {1, kFace - 0.1f},
                                    {0.92f, kFace},     {kRimRadius - 0.01f, kFace - 0.02f}};
    // From the third entry on, V falls from 0.99 to 0.52 over the tread, crosses kTreadStart on
    // the shoulder, and runs from 0.44 to 0.02 down the sidewall to the rim.
    constexpr std::array kProfileV{
        0.02f, 0.02f + kTreadStart * 0.9f, 0.99f, kTreadStart + 0.02f, kTreadStart - 0.06f, 0.02f};
    Mesh mesh = Lathe(profile, kSides, kWhite, 60);
    for (Vertex& vertex : mesh.vertices) {
        // Finds which profile point a vertex came from, relying on Lathe to run V evenly from 1 at
        // the first point to 0 at the last: with six points, 0.6 gives point 2. The back of the
        // tyre, points 0 and 1, is held at 0.99, the outer edge of the tread.
        const auto point = std::lround((1 - vertex.uv.y) * (profile.size() - 1));
        vertex.uv = {vertex.uv.x * kTireRepeats, point < 2 ? 0.99f : kProfileV.at(point)};
    }
    return Upright(mesh);
}

Mesh DiscMesh() {
    Mesh mesh = Lathe({{kDiscRadius, kFace - 0.24f}, {0, kFace - 0.24f}}, 14);
    // Looks straight down the axle, so the disc's edge touches the edges of the texture. It has to
    // happen before Upright, while the disc still lies in X and Z.
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = 0.5f + Vec2(vertex.position.x, vertex.position.z) / (2 * kDiscRadius);
    return Upright(mesh);
}

// Reaches from 0.36 to 0.58 from the axle, past the edge of the disc at 0.54 but inside the rim at
// 0.7.
Mesh CaliperMesh() {
    return Upright(
        Extrude({{-0.2f, 0.36f}, {0.2f, 0.36f}, {0.24f, 0.52f}, {0, 0.58f}, {-0.24f, 0.52f}}, 0.08f)
            .Move({0, kFace - 0.26f, 0}));
}

Mesh RimMesh(const Content& rim) {
    const Color color = rim["color"].AsColor();
    const Color lipColor = rim["lip"].Or(color);
    const float lip = rim["lipWidth"].Or(0.07f);
    const float dish = rim["dish"].Or(0.06f);
    const float hub = rim["hub"].Or(0.19f);
    // The lip starts at 0.71, just over the tyre's inner edge at 0.69, which covers the joint.
    Mesh mesh =
        Lathe({{kRimRadius + 0.01f, kFace}, {kRimRadius - lip, kFace - 0.025f}}, kSides, lipColor);
    // The dark bowl behind the spokes has half as many sides as the lip, so its flats come in to
    // 0.94 of its radius. Widening it by 1.08 more than makes up for that: a radius of 0.63 gives
    // flats at 0.64, and no gap shows inside the lip.
    mesh.Append(
        Lathe({{kRimRadius - lip, kFace - 0.025f}, {0.4f, kFace - 0.42f}, {0, kFace - 0.42f}},
              kSides / 2, Matt(Rgb(0x17191d)))
            .Transform(At({}, Vec3(0), {1.08f, 1, 1.08f}))
            .Move({0, -0.02f, 0}));
    const float hubTop = kFace - dish;
    const int hubSides = hub > 0.3f ? kSides : 8;
    // Hub and cap share the ring at radius 0.09 and height hubTop + 0.015; moving one without the
    // other would open a gap.
    mesh.Append(Lathe({{hub, hubTop - 0.05f}, {0.09f, hubTop + 0.015f}}, hubSides, color));
    mesh.Append(Lathe({{0.09f, hubTop + 0.015f}, {0, hubTop + 0.03f}}, hubSides,
                      rim["cap"].Or(Rgb(0x22252b))));

    // The whole set of branches is repeated round the wheel, 72 degrees apart for a count of 5. A
    // branch gives the angles of its inner and outer ends, so unequal ones make a slanting spoke.
    const int count = rim["spokes"].Int();
    for (int spoke = 0; spoke < count; ++spoke)
        for (const Content& angles : rim["branches"].Items())
            mesh.Append(Spoke(angles.AsVec2() + 360.0f * spoke / count, rim["widths"].AsVec2(),
                              dish, color));
    return Upright(mesh);
}

Mesh PlainWheelMesh() {
    constexpr int kPlainSides = 10;
    Mesh mesh = Lathe({{1, -kFace}, {1, kFace - 0.05f}, {0.62f, kFace}}, kPlainSides,
                      Matt(Rgb(0x26282d)), 60);
    // Flat shading has to come before the colouring, which takes each run of three vertices as one
    // triangle and gives alternate triangles a light and a darker grey.
    Mesh cap = Lathe({{0.62f, kFace}, {0, kFace + 0.03f}}, kPlainSides).ShadeFlat();
    for (size_t i = 0; i < cap.vertices.size(); ++i)
        cap.vertices[i].color = Rgb(i / 3 % 2 ? 0xd5d9df : 0x8d939c);
    return Upright(mesh.Append(cap));
}

int AddTireMaterial(Model& model, const std::string& name, const Content& tire) {
    const std::string tread = tire["tread"].String();
    const std::string wall = tire["wall"].Or("plain");
    const Color rubber = tire["rubber"].Or(Rgb(0x303238));
    // Without a colour of its own the print matches the rubber and does not show.
    const Color print = tire["color"].Or(rubber);
    const Color groove = Color(Vec3(rubber) * 0.4f, 1);
    const Picture picture = Painted(128, 64, [&](Vec2 uv) {
        // Dividing by 0.44, the V that TireMesh gives the outer edge of the sidewall, makes `out`
        // 1 there. On the shoulder beyond, it goes a little above 1.
        if (uv.y < kTreadStart)
            return OnWallPrint(tire, wall, uv.x, uv.y / (kTreadStart - 0.06f)) ? print : rubber;
        // Rescales the lower half of the texture to -1 to 1, so V = 0.75 is the middle of the
        // tread.
        return InGroove(tire, tread, uv.x, InverseLerp(kTreadStart, 1, uv.y) * 2 - 1) ? groove
                                                                                      : rubber;
    });
    return model.AddMaterial({.name = name, .gloss = 0.08f, .texture = model.AddTexture(picture)});
}

int AddDiscMaterial(Model& model, const std::string& name, const Content& disc) {
    const Color face = disc["color"].AsColor();
    const Color bell = disc["bell"].AsColor();
    const float slots = disc["slots"].Or(0.0f);
    const float holes = disc["holes"].Or(0.0f);
    const Picture picture = Painted(128, 128, [&](Vec2 uv) {
        // Puts the axle at (0, 0) and the edge of the disc at radius 1, matching the coordinates
        // from DiscMesh.
        const Vec2 spot = uv * 2.0f - 1.0f;
        const float radius = glm::length(spot);
        const float turn = std::atan2(spot.y, spot.x) / glm::two_pi<float>();
        // The distance to the nearest of `count` spots spaced round a ring.
        const auto fromRing = [&](float ring, float count, float phase) {
            // The offset from the nearest spot, first as a part of the pitch and then in turns;
            // times the circumference at this radius it becomes a length. A phase of 0 puts spots
            // half a pitch from turn 0.
            const float gap = (glm::fract(turn * count + phase) - 0.5f) / count;
            return std::hypot(radius - ring, gap * glm::two_pi<float>() * radius);
        };
        // Testing `holes` first keeps fromRing from dividing by a count of 0.
        const bool drilled =
            holes > 0 && std::min(fromRing(0.66f, holes, 0), fromRing(0.83f, holes, 0.3f)) < 0.04f;
        // The limit grows with the number of slots because the pitch shrinks, so a slot stays
        // 0.012 of a turn, about 4 degrees, wide. The radius term sweeps it round by some 21
        // degrees from its inner to its outer end.
        const bool slotted = slots > 0 && Within(radius, 0.58f, 0.9f) &&
                             glm::fract((turn + radius * 0.18f) * slots) < 0.012f * slots;
        // Paints the openings, the centre, a ring of five spots and the gap between bell and face
        // in one dark colour.
        if (drilled || slotted || radius < 0.12f || fromRing(0.29f, 5, 0) < 0.05f ||
            Within(radius, 0.46f, 0.5f))
            return Rgb(0x16181c);
        // The face varies between 0.8 and 1 of its brightness, twice in a turn.
        return radius < 0.46f
                   ? bell
                   : Color(Vec3(face) * (0.9f + 0.1f * std::cos(turn * 4 * glm::pi<float>())), 1);
    });
    return model.AddMaterial({.name = name, .gloss = 0.3f, .texture = model.AddTexture(picture)});
}

// Needs no texture, as RimMesh puts the colours on the vertices.
int AddRimMaterial(Model& model, const std::string& name, const Content& rim) {
    return model.AddMaterial({.name = name, .gloss = rim["gloss"].Or(0.6f)});
}

} // namespace bake
