/*
 * Models each kit piece in code from boxes, lathes, lofts and flat polygons, with colours held in
 * the vertices. Most shapes are put together around their own origin and then placed in a larger
 * mesh, and symmetrical ones model one side and append it as a pair. Parts overlap slightly where
 * they join, and flat decoration floats a few centimetres or less off the surface behind it so
 * that the two do not flicker. Many sizes follow from the shared span and banner constants, but
 * some offsets are plain numbers that have to be adjusted with them.
 */
#include "bake/levels/KitShapes.h"

#include "bake/common/Shapes.h"
#include "bake/levels/Kit.h"

namespace bake::kit {
namespace {

constexpr float kHalf = kKitSpan / 2;
const Color kSteel = Rgb(0xe9eef5);

/// Black and white squares in the plane z = 0, from the origin up and to +X, facing +Z.
Mesh Chequers(int columns, int rows, float side) {
    // Each square has four vertices of its own, so the colours do not blend. The square at the
    // origin is dark.
    Mesh mesh;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            mesh.Quad(Vec3(x, y, 0) * side, Vec3(x + 1, y, 0) * side, Vec3(x + 1, y + 1, 0) * side,
                      Vec3(x, y + 1, 0) * side, (x + y) % 2 ? kWhite : Rgb(0x171b26));
        }
    }
    return mesh;
}

// For thin sheets that are seen from behind, since the paint material is not set to be
// double-sided. The copy is taken before the append changes `mesh`.
Mesh TwoSided(Mesh mesh) {
    return mesh.Append(Mesh(mesh).Flip());
}

/// Lies flat and points along +Z.
Mesh Chevron(float width, float sweep, float thickness, Color color) {
    // The thickness is measured along Z, not across the arms, so the whole shape is `sweep +
    // thickness` long.
    const float x = width / 2;
    return Polygon(
        {{-x, 0}, {0, sweep}, {x, 0}, {x, thickness}, {0, sweep + thickness}, {-x, thickness}},
        color);
}

// Alpha is kept at y = 0 and reaches zero at `height`. The mesh must lie between those two and
// must not have been moved up yet, and `height` must not be zero.
Mesh FadedUpwards(Mesh mesh, float height) {
    for (Vertex& vertex : mesh.vertices)
        vertex.color.a *= 1 - vertex.position.y / height;
    return mesh;
}

} // namespace

Mesh Arch(Color color) {
    // The leg is stacked with small overlaps: the base ends at 1.3, the bands run from 1.25 to
    // 7.25 and the top block starts at 6.8.
    Mesh leg = BevelledBox({2, 1.4f, 2.2f}, 0.25f, kNavy).Move({0, 0.6f, 0});
    for (int band = 0; band < 4; ++band)
        leg.Append(Box({1.3f, 1.5f, 1.3f}, band % 2 ? kWhite : color), At({0, 2 + band * 1.5f, 0}));
    leg.Append(BevelledBox({2, 3.6f, 2}, 0.35f, color), At({0, kBannerHeight, 0}));

    Mesh arch;
    arch.AppendPair(leg, At({kHalf + 0.5f, 0, 0}));
    // The banner's ends at 10 are hidden in the legs, whose top blocks begin at 9.5.
    arch.Append(Box({kKitSpan, 2.5f, kBannerDepth}, kNavy), At({0, kBannerHeight, 0}));
    for (const float edge : {-1.35f, 1.35f})
        arch.Append(Box({kKitSpan, 0.35f, 1.6f}, color), At({0, kBannerHeight + edge, 0}));
    return arch;
}

Mesh ChequeredLine() {
    // Sixteen squares of 1.25 m fill the span. The turn lays the sheet face up, with its three
    // rows running from z = 2 back to z = -1.75.
    return Chequers(16, 3, kKitSpan / 16).Transform(At({-kHalf, 0.05f, 2}, Vec3(-90, 0, 0)));
}

Mesh ArchTrimmings() {
    // The pole starts at 10, inside the leg's top block that ends at 10.4, and reaches 14.6, just
    // over the flag's top edge at 14.5.
    Mesh side = Cylinder(0.1f, 4.6f, 5, kSteel).Move({kHalf + 0.5f, 10, 0});
    side.Append(TwoSided(Chequers(5, 3, 0.8f)), At({kHalf + 0.6f, 12.1f, 0}, Vec3(0, 15, 0)));
    for (const float face : {-1.0f, 1.0f}) {
        // Three rows of 0.78 fill the 2.35 m between the banner's edge bars, and four columns end
        // at 9.42, just short of the leg.
        side.Append(TwoSided(Chequers(4, 3, 0.78f)),
                    At({6.3f, kBannerHeight - 1.17f, face * (kBannerDepth / 2 + 0.04f)}));
    }
    const Color colours[] = {kRed, kYellow, kCyan, kGreen};
    for (int i = 0; i < 7; ++i) {
        // Seven balloons run from x = 0.7 to 8.8 in a zigzag, and the pair makes fourteen. The
        // innermost two overlap, so no hole shows in the middle.
        side.Append(Sphere(0.85f, 8, 5, colours[i % 4]),
                    At({0.7f + 1.35f * i, 10.9f + 0.5f * (i % 2), 0}, Vec3(0), {1, 1.15f, 1}));
    }
    return Mesh().AppendPair(side);
}

Mesh Hoop(float radius, float thickness, float degrees, Color color) {
    // One block for each full 15 degrees: 195 gives 13 and 360 gives 24. Under 15 there are none
    // and the mesh is empty.
    const int blocks = static_cast<int>(degrees / 15);
    const auto section = [&](int index) {
        // Zero is the top of the hoop, and the sections run evenly from half the angle on one side
        // to half on the other.
        const float angle = glm::radians(degrees * (float(index) / blocks - 0.5f));
        const Vec3 out(std::sin(angle), std::cos(angle), 0);
        std::vector<Vec3> points;
        for (int corner = 0; corner < 6; ++corner) {
            const float round = glm::radians(60.0f * corner);
            points.push_back(out * (radius + thickness * std::cos(round)) -
                             kForward * (thickness * std::sin(round)));
        }
        return points;
    };
    Mesh hoop;
    for (int i = 0; i < blocks; ++i) {
        // Blocks are lofted one at a time so that each has a single colour, every third one white.
        // They need no caps because neighbours share a section. With 24 blocks the pattern also
        // closes without a seam.
        hoop.Append(Loft({section(i), section(i + 1)}, i % 3 == 1 ? kWhite : color,
                         {.capped = false, .creaseAngle = 70}));
    }
    return hoop;
}

Mesh LightColumn(float radius, float height, Color color) {
    return FadedUpwards(Lathe({{radius, 0}, {radius, height}}, radius > 4 ? 28 : 10, color),
                        height);
}

Mesh LightCurtain(float height, Color color) {
    // One sheet is enough, as the light material it is meant for is double-sided.
    return FadedUpwards(
        Mesh().Quad({-kHalf, 0, 0}, {kHalf, 0, 0}, {kHalf, height, 0}, {-kHalf, height, 0}, color),
        height);
}

Mesh Pin(Color color) {
    // The profile starts at the tip on the origin, so the shape is an arrow that points down, and
    // four sides make it a pyramid with a square stem.
    return Lathe({{0, 0}, {1.7f, 2.2f}, {0.7f, 2.2f}, {0.7f, 4}, {0, 4}}, 4, color, 20);
}

Mesh Passenger(Color coat, Color hair) {
    const Color skin = Rgb(0xf0b98d);
    Mesh body = BevelledBox({0.52f, 0.68f, 0.3f}, 0.08f, coat).Move({0, 1.17f, 0});
    body.AppendPair(Box({0.19f, 0.8f, 0.22f}, kNavy), At({0.12f, 0.47f, 0}));
    body.AppendPair(Box({0.2f, 0.1f, 0.34f}, kWhite), At({0.12f, 0.05f, 0.05f}));
    body.Append(Sphere(0.17f, 8, 6, skin), At({0, 1.69f, 0}));
    // Slightly larger than the head but shifted up and back, so the face still shows in front.
    body.Append(Sphere(0.18f, 8, 6, hair), At({0, 1.74f, -0.04f}));
    // The sign of x picks the shoulder, so a hand must not be at x = 0. The first hand is raised
    // to wave and the second hangs over the case.
    for (const Vec3& hand : {Vec3(0.62f, 1.98f, 0.1f), Vec3(-0.38f, 0.86f, 0)}) {
        body.Append(Tube({{glm::sign(hand.x) * 0.27f, 1.42f, 0}, hand}, 0.075f, 6, coat));
        body.Append(Sphere(0.09f, 6, 4, skin), At(hand));
    }
    return body.Append(BevelledBox({0.24f, 0.66f, 0.5f}, 0.05f, Rgb(0xb5652e)),
                       At({-0.55f, 0.38f, 0}));
}

Mesh TaxiSign() {
    Mesh sign = Cylinder(0.09f, 3.2f, 6, kNavy);
    sign.Append(BevelledBox({2.8f, 1.5f, 0.3f}, 0.1f, kYellow), At({0, 3.8f, 0}));
    for (const float face : {-0.16f, 0.16f})
        sign.Append(TwoSided(Chequers(13, 2, 0.19f)), At({-1.235f, 3.17f, face}));
    return sign;
}

Mesh Arrowheads() {
    Mesh pad = Polygon({{-5.5f, -7}, {5.5f, -7}, {5.5f, 7}, {-5.5f, 7}}, kNavy).Move({0, 0.04f, 0});
    const Color colours[] = {Rgb(0xff7a1a), kYellow, Rgb(0xfff9a8)};
    for (int i = 0; i < 3; ++i)
        pad.Append(Chevron(9.6f, 3.4f, 2.4f, colours[i]), At({0, 0.09f, -6.5f + 3.6f * i}));
    return pad;
}

/// Points to the left of a driver who comes along +Z, and is turned a little towards the road.
Mesh ChevronBoard() {
    Mesh board = Cylinder(0.14f, 2.4f, 5, kSteel).Move({0, -0.4f, 0});
    Mesh face = Box({3.8f, 2.2f, 0.2f}, kYellow);
    // The inner turn points the chevron along +X, a driver's left, and the outer one then stands
    // it up to face -Z, where the driver comes from. The order matters.
    for (const float x : {-1.5f, 0.0f})
        face.Append(Chevron(1.7f, 0.8f, 0.65f, kNavy).Transform(At({}, Vec3(0, 90, 0))),
                    At({x, 0, -0.14f}, Vec3(-90, 0, 0)));
    return board.Append(face, At({-1, 3, 0}, Vec3(0, -25, 0)));
}

Mesh Spinner() {
    Mesh spinner = Lathe({{1.4f, 0}, {1.4f, 0.4f}, {0.95f, 0.6f}, {0.95f, 2.3f}}, 10, kNavy);
    spinner.Append(Lathe({{1.25f, 2.3f}, {1.25f, 2.8f}, {0, 4}}, 10, kYellow));
    spinner.Append(Sphere(0.5f, 8, 5, kRed), At({0, 4.1f, 0}));
    // Four blocks of 1.25 m reach from 0.7 to 5.7. The first begins inside the post, whose radius
    // is 0.95, so the arm has no gap at its root.
    const float block = (kSpinnerReach - 0.7f) / 4;
    for (int i = 0; i < 4; ++i) {
        spinner.AppendPair(BevelledBox({block, 1.5f, 1.2f}, 0.15f, i % 2 ? kYellow : kNavy),
                           At({0.7f + block * (i + 0.5f), kSpinnerArmHeight, 0}));
    }
    return spinner;
}

Mesh Balloon(Color color, Color stripe) {
    // Pairs of radius and height, from the open mouth up to the crown, where a radius of zero
    // closes the envelope.
    const std::vector<Vec2> profile{{1.4f, -10}, {4.6f, -5.8f}, {7.3f, -1.8f}, {8, 1.5f},
                                    {7, 5},      {4.2f, 7.6f},  {0, 8.6f}};
    constexpr int kGores = 14;
    const auto seam = [&](int index) {
        std::vector<Vec3> points;
        for (const Vec2& point : profile)
            points.push_back(FromEuler({0, 360.0f * index / kGores, 0}) *
                             Vec3(0, point.y, point.x));
        return points;
    };
    Mesh balloon;
    // An even number of gores lets the two colours alternate all the way round. A seam is an open
    // line, hence `closed` is false.
    for (int i = 0; i < kGores; ++i)
        balloon.Append(Loft({seam(i + 1), seam(i)}, i % 2 ? color : stripe, {.closed = false}));
    balloon.Append(Cylinder(1.5f, 0.8f, 7, kNavy), At({0, -10.6f, 0}));
    balloon.Append(Box({2.2f, 1.6f, 2.2f}, Rgb(0xb9803f)), At({0, -13.2f, 0}));
    balloon.AppendPair(Beam({0.9f, -12.4f, 0}, {1.3f, -10.4f, 0}, Vec2(0.15f), kNavy));
    balloon.Move(kBalloonCentre);
    // Added after the move, since the ropes run from the ground near the origin to the underside
    // of the basket, 14 m below the balloon's centre.
    return balloon.AppendPair(Beam({3, 0, 0}, kBalloonCentre - kUp * 14.0f, Vec2(0.14f), kSteel));
}

Mesh Flag(Color color) {
    return Cylinder(0.09f, 7, 5, kSteel)
        .Append(TwoSided(
            Mesh().Quad({0, 2.8f, 0}, {0, 3.5f, 1.3f}, {0, 6.6f, 1.5f}, {0, 7, 0}, color)));
}

/// Hangs below its origin.
Mesh TowerStorey() {
    constexpr float kSide = kHalf - 1.5f;
    // A face holds only one corner column, so the four turns below give each corner exactly one.
    // The columns fill the storey's full height, so storeys placed kTowerStorey apart meet.
    Mesh face = BoxBetween({kSide - 0.9f, -kTowerStorey, kSide - 0.9f},
                           {kSide + 0.9f, 0, kSide + 0.9f}, kRed);
    face.Append(Beam({-kSide, -1, kSide}, {kSide, -1, kSide}, {1.2f, 1.6f}, kSteel));
    face.AppendPair(Beam({-kSide, -1, kSide}, {kSide, -kTowerStorey, kSide}, Vec2(0.7f), kSteel));
    Mesh storey;
    for (int turn = 0; turn < 4; ++turn)
        storey.Append(face, At({}, Vec3(0, 90 * turn, 0)));
    return storey;
}

/// Hangs below its origin.
Mesh Pile() {
    Mesh pile = BoxBetween({-kHalf, -1.4f, -0.9f}, {kHalf, 0, 0.9f}, kSteel);
    // The legs reach 0.4 m up into the crossbeam and end at -15, where the wider red feet take
    // over.
    pile.AppendPair(BoxBetween({5, -15, -0.6f}, {7.6f, -1, 0.6f}, kSteel));
    return pile.AppendPair(BoxBetween({4.4f, -kKitSpan, -0.9f}, {8.2f, -15, 0.9f}, kRed));
}

Mesh EndWall() {
    Mesh wall;
    for (int i = 0; i < 8; ++i)
        wall.Append(BevelledBox({kKitSpan / 8, 2, 1.4f}, 0.2f, i % 2 ? kRed : kWhite),
                    At({(i - 3.5f) * kKitSpan / 8, 0.9f, 0}));
    return wall;
}

} // namespace bake::kit
