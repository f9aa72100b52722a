/*
 * Builds the workshop furniture from primitive shapes and returns the requested piece as one
 * coloured mesh. BuildProp looks up the plan's kind in a table that pairs a builder function with
 * a default colour, then calls that builder with the plan's colour or the default. The builders
 * share a few fixed materials and reuse one another: a tool chest is two sets of drawers, and the
 * rack and the stack hold the same wheel. They rest their result on y = 0, which lets the caller
 * place a prop without knowing its height.
 */
#include "bake/garage/Props.h"

#include "bake/common/Shapes.h"

#include <map>

namespace bake {
namespace {

const Color kRubber = Rgb(0x24262e);
const Color kIron = Rgb(0x3c445a);
const Color kChrome = Rgb(0xdfe5ee);
const Color kTimber = Rgb(0xd9a866);
const Color kHazard = Rgb(0xffc21f);

// The stack and the rack space their wheels by these two, so a change here moves those as well.
constexpr float kTyreRadius = 0.38f;
constexpr float kTyreWidth = 0.26f;

/// Lies flat on the origin.
Mesh Tyre(Color stripe) {
    // The profile runs out along the underside, up the tread, back in over the top and down the
    // hole. Its last point repeats the first, which closes the ring.
    constexpr float r = kTyreRadius, w = kTyreWidth;
    Mesh tyre = Lathe({{0.23f, 0.02f},
                       {r - 0.05f, 0},
                       {r, 0.05f},
                       {r, w - 0.05f},
                       {r - 0.05f, w},
                       {0.23f, w - 0.02f},
                       {0.23f, 0.02f}},
                      14, kRubber);
    // The sidewall slopes down towards the hole, and the stripe slopes with it about 6 mm higher,
    // so that the two surfaces do not flicker through each other.
    return tyre.Append(Lathe({{0.31f, w + 0.002f}, {0.28f, w - 0.003f}}, 14, stripe));
}

// The rim and spokes are on the upper side, y = kTyreWidth, so a wheel has to be tipped about X to
// show its face to the front. The spokes reach 0.23, the radius of the tyre's hole.
Mesh Wheel(Color rim) {
    Mesh wheel = Tyre(kRubber);
    wheel.Append(Lathe({{0.26f, kTyreWidth}, {0.21f, kTyreWidth + 0.01f}}, 14, rim));
    for (int spoke = 0; spoke < 5; ++spoke)
        wheel.Append(BoxBetween({-0.03f, 0.2f, 0}, {0.03f, kTyreWidth, 0.23f}, rim),
                     At({}, {0, spoke * 72, 0}));
    return wheel;
}

Mesh TyreStack(Color stripe) {
    Mesh stack;
    for (int i = 0; i < 4; ++i)
        stack.Append(Tyre(stripe), At({i % 2 * 0.05f, i * kTyreWidth, i % 3 * 0.03f}));
    // At 90 degrees the wheel would stand upright; 76 leans it back by 14 against the stack. Its
    // centre is one tyre radius up, so it touches the ground.
    return stack.Append(Wheel(kChrome), At({0.1f, kTyreRadius, 0.5f}, {76, 0, 0}));
}

Mesh WheelRack(Color frame) {
    const Color rims[] = {kChrome, kHazard, Rgb(0xe8443a), Rgb(0x5cd3ff)};
    Mesh rack;
    for (const float z : {-0.25f, 0.25f})
        rack.AppendPair(Beam({1.85f, 0, z}, {1.85f, 3.1f, z}, {0.08f, 0.08f}, frame));
    for (int shelf = 0; shelf < 3; ++shelf) {
        // Boards lie at 0.25, 1.25 and 2.25 m. The top wheels reach 2.25 + 0.03 + 0.76 = 3.04 m,
        // just under the 3.1 m posts.
        const float y = 0.25f + shelf;
        rack.Append(Box({3.7f, 0.07f, 0.56f}, kIron), At({0, y, 0}));
        // Adding the shelf number starts the colours one further along on the next shelf, so equal
        // rims do not line up in columns.
        for (int i = 0; i < 4; ++i)
            rack.Append(Wheel(rims[(i + shelf) % 4]),
                        At({(i - 1.5f) * 0.88f, y + 0.03f + kTyreRadius, -0.1f}, {90, 0, 0}));
    }
    return rack;
}

Mesh Drawers(Vec3 size, int count, Color paint) {
    Mesh unit = BevelledBox(size, 0.03f, paint * Color(0.7f, 0.7f, 0.7f, 1));
    // Height of one drawer with its gap. For the lower tool chest it is (0.95 - 0.08) / 5 = 0.174
    // m, and the fronts are 0.03 less, 0.144 m.
    const float pitch = (size.y - 0.08f) / count;
    for (int i = 0; i < count; ++i) {
        // Counted from the middle drawer, because the box is still centred on the origin here; the
        // move at the end sets it on the ground.
        const Vec3 front{0, (i - (count - 1) / 2.0f) * pitch, size.z / 2};
        unit.Append(Box({size.x - 0.1f, pitch - 0.03f, 0.03f}, paint), At(front));
        unit.Append(Box({size.x * 0.6f, 0.03f, 0.09f}, kChrome), At(front + kUp * pitch * 0.2f));
    }
    return unit.Move({0, size.y / 2, 0});
}

Mesh ToolChest(Color paint) {
    Mesh chest = Drawers({1.4f, 0.95f, 0.6f}, 5, paint).Move({0, 0.15f, 0});
    // The mat fills 1.10 to 1.14 m, exactly between the top of the lower unit (0.15 + 0.95) and
    // the foot of the upper one.
    chest.Append(Box({1.44f, 0.04f, 0.64f}, kRubber), At({0, 1.12f, 0}));
    chest.Append(Drawers({1.1f, 0.42f, 0.48f}, 2, paint), At({0, 1.14f, -0.04f}));
    for (const float z : {-0.2f, 0.22f})
        chest.AppendPair(Cylinder(0.08f, 0.06f, 8, kRubber), At({0.6f, 0.08f, z}, {0, 0, 90}));
    return chest;
}

Mesh Workbench(Color paint) {
    // The top spans 0.9 to 1 m: the 0.9 m drawers fit right below it, and whatever lies on the
    // bench starts at y = 1.
    Mesh bench = BevelledBox({2.9f, 0.1f, 0.85f}, 0.02f, kTimber).Move({0, 0.95f, 0});
    bench.AppendPair(Drawers({0.8f, 0.9f, 0.7f}, 4, paint), At({0.98f, 0, 0}));
    bench.Append(Drawers({0.55f, 0.24f, 0.28f}, 1, Rgb(0xd8342c)), At({-0.8f, 1, 0}, {0, 12, 0}));
    for (const float z : {0.14f, 0.32f}) // The jaws of a vice.
        bench.Append(BevelledBox({0.22f, 0.22f, 0.12f}, 0.02f, kIron), At({1.1f, 1.11f, z}));
    bench.Append(Tube({{1.1f, 1.08f, 0}, {1.1f, 1.08f, 0.52f}}, 0.02f, 5, kChrome));
    // The height follows from the position, which makes the two tins differ: about 0.17 m and 0.25
    // m.
    for (const float x : {0.1f, 0.32f})
        bench.Append(Cylinder(0.08f, 0.14f + x / 3, 8, kHazard), At({x, 1, -0.1f}));
    return bench;
}

Mesh Lockers(Color paint) {
    Mesh lockers = BevelledBox({1.7f, 2.2f, 0.5f}, 0.03f, kIron).Move({0, 1.1f, 0});
    for (const float x : {-0.54f, 0.0f, 0.54f}) {
        lockers.Append(Box({0.49f, 2, 0.04f}, paint), At({x, 1.13f, 0.25f}));
        lockers.Append(Box({0.04f, 0.2f, 0.05f}, kChrome), At({x + 0.16f, 1.1f, 0.29f}));
        for (const float y : {1.75f, 1.84f, 1.93f})
            lockers.Append(Box({0.3f, 0.03f, 0.01f}, kRubber), At({x, y, 0.275f}));
    }
    return lockers;
}

Mesh Drum(Color paint) {
    Mesh drum = Cylinder(0.32f, 0.95f, 14, paint);
    // Slightly wider than the drum so that it covers it, and set between the hoops that end at
    // 0.35 and begin at 0.61.
    drum.Append(Cylinder(0.324f, 0.26f, 14, kChrome), At({0, 0.35f, 0}));
    for (const float y : {0.0f, 0.31f, 0.61f, 0.93f})
        drum.Append(Cylinder(0.34f, 0.04f, 14, paint), At({0, y, 0}));
    return drum;
}

Mesh TrafficCone(Color paint) {
    Mesh cone = BevelledBox({0.44f, 0.05f, 0.44f}, 0.015f, kRubber).Move({0, 0.025f, 0});
    cone.Append(Lathe({{0.17f, 0.05f}, {0.03f, 0.68f}, {0, 0.68f}}, 10, paint));
    // The band follows the cone's taper 4 to 5 mm outside it: the cone measures about 0.114 at
    // height 0.3, the band 0.118.
    return cone.Append(Lathe({{0.118f, 0.3f}, {0.084f, 0.46f}}, 10, kWhite));
}

Mesh Jack(Color paint) {
    Mesh jack = ExtrudeSideways({{-0.4f, 0.05f}, {0.45f, 0.05f}, {0.45f, 0.12f}, {-0.4f, 0.22f}},
                                0.26f, paint);
    for (const float z : {-0.32f, 0.38f})
        jack.AppendPair(Cylinder(0.07f, 0.05f, 8, kRubber), At({0.18f, 0.07f, z}, {0, 0, 90}));
    jack.Append(Beam({0, 0.16f, -0.1f}, {0, 0.36f, 0.3f}, {0.12f, 0.06f}, kIron));
    jack.Append(Cylinder(0.08f, 0.04f, 8, kChrome), At({0, 0.37f, 0.3f}));
    return jack.Append(Tube({{0, 0.18f, -0.36f}, {0, 1.05f, -0.85f}}, 0.022f, 6, kChrome));
}

Mesh Plant(Color leaves) {
    // After the rim the profile turns inwards and down to the axis, which closes the pot with a
    // shallow dish. The leaves start at 0.55, just below that surface.
    Mesh plant = Lathe({{0.22f, 0}, {0.34f, 0.65f}, {0.29f, 0.65f}, {0, 0.58f}}, 10, kChrome);
    for (int i = 0; i < 13; ++i) {
        const float length = 1.5f - i * 0.05f;
        const Color shade = leaves * Color(Vec3(1 - i % 3 * 0.14f), 1);
        const Mesh leaf = Lathe({{0, 0}, {0.13f, length * 0.6f}, {0, length}}, 4, shade, 0);
        // Later leaves are shorter and lean out further, from 6 to 42 degrees. Turning by 137.5
        // degrees, the golden angle, keeps them from lining up. The scale flattens the four-sided
        // spindle into a blade.
        plant.Append(leaf, At({0, 0.55f, 0}, {6 + i * 3, i * 137.5f, 0}, {1, 1, 0.25f}));
    }
    return plant;
}

Mesh Shutter(Color paint) {
    constexpr int kSlats = 12;
    constexpr float kSlat = 0.31f;
    // The housing starts 0.025 m below the top of the slats, 12 * 0.31 = 3.72 m, so no gap shows
    // between them.
    Mesh door =
        BevelledBox({6.2f, 0.55f, 0.6f}, 0.1f, kIron).Move({0, kSlats * kSlat + 0.25f, 0.3f});
    for (int i = 0; i < kSlats; ++i) {
        door.Append(BevelledBox({5.4f, kSlat, 0.24f}, 0.04f, paint),
                    At({0, (i + 0.5f) * kSlat, 0.1f}));
        door.AppendPair(Box({0.3f, kSlat, 0.4f}, i % 2 ? kRubber : kHazard),
                        At({2.85f, (i + 0.5f) * kSlat, 0.15f}));
    }
    return door;
}

// The colour stays a plain number until BuildProp needs it as the default.
struct Kind {
    Mesh (*build)(Color);
    unsigned color;
};

// The keys are the words a plan may use for its kind; a new builder can be asked for once it is
// listed here.
const std::map<std::string, Kind> kKinds = {
    {"cone", {TrafficCone, 0xff7420}},    {"drum", {Drum, 0x2f86ec}},
    {"jack", {Jack, 0xe8443a}},           {"lockers", {Lockers, 0xffab12}},
    {"plant", {Plant, 0x4cc060}},         {"shutter", {Shutter, 0xaab4c8}},
    {"toolChest", {ToolChest, 0xe8443a}}, {"tyreStack", {TyreStack, 0xffd93b}},
    {"wheelRack", {WheelRack, 0xff8a1f}}, {"workbench", {Workbench, 0x3f8fe8}},
};

} // namespace

Mesh BuildProp(const Content& plan) {
    const auto kind = kKinds.find(plan["kind"].String());
    if (kind == kKinds.end())
        plan["kind"].Fail("unknown prop");
    // Reached with a valid entry only because Fail is relied on not to return.
    return kind->second.build(plan["color"].Or(Rgb(kind->second.color)));
}

} // namespace bake
