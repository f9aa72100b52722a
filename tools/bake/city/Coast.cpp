/*
 * Turns the plan's few coast points into a rounded island edge, a shore that falls away to the sea
 * bed, a sea wall, the sea and the hills on the horizon, and also builds ponds and the quay. Most
 * shapes are closed contours with equal numbers of points, and `Between` stitches neighbouring
 * ones into strips of triangles. `BuildCoast` takes the first shore contour as the edge of the
 * grass and the one at `kWaterline` as the border of the sea, so the contours have to come first.
 * Roughness and lumps draw from `city.random`, so changing the order of the calls changes the
 * shapes.
 */
#include "bake/city/Coast.h"

#include "bake/common/Shapes.h"

namespace bake {
namespace {

// The spacing aimed at between points of the rounded coast; `AlongCoast` turns it into a number of
// steps.
constexpr float kShoreSpacing = 24;
constexpr float kSeaCell = 140;
constexpr int kSeaCells = 6; // Each way from the middle; beyond them the sea is a few large faces.
constexpr float kSeaReach = 4000;
constexpr float kShallowsLift = 0.12f;
constexpr size_t kWaterline = 3; // The step of every shore profile that lies at sea level.

/// A line that follows the coast, with a colour at each point.
using Contour = std::vector<Vertex>;

// Point i of one contour must face point i of the other, and `inner` must be at least as long as
// `outer`, or the loop reads past its end. The modulo closes the strip. The order of the arguments
// and the direction of the loop together decide which way the faces look.
Mesh Between(const Contour& outer, const Contour& inner) {
    Mesh mesh;
    for (size_t i = 0; i < outer.size(); ++i) {
        const size_t next = (i + 1) % outer.size();
        mesh.Triangle(outer[i], inner[i], inner[next]).Triangle(outer[i], inner[next], outer[next]);
    }
    return mesh;
}

Outline OutlineOf(const Contour& contour) {
    Outline outline;
    for (const Vertex& vertex : contour)
        outline.push_back(Flat(vertex.position));
    return outline;
}

Contour ContourOf(const Outline& outline, float height, Color color) {
    Contour contour;
    for (Vec2 point : outline)
        contour.push_back({.position = Lift(point, height), .color = color});
    return contour;
}

/// One value for each point of the plan's coast, spread along the rounded coastline.
template <class Read>
auto AlongCoast(const std::vector<Content>& coast, Read read) {
    std::vector<decltype(read(coast[0]))> values;
    for (size_t i = 0; i < coast.size(); ++i) {
        const Content& before = coast[(i + coast.size() - 1) % coast.size()];
        const Content& after = coast[(i + 1) % coast.size()];
        // Half the distance between the two neighbours approximates the stretch that belongs to
        // this point. With points 240 apart on a straight line it is 480 / 2 = 240, which makes
        // 240 / 24 = 10 steps.
        const float length = glm::distance(before["at"].AsVec2(), after["at"].AsVec2()) / 2;
        // The count depends on the positions alone, never on what `read` returns. Index i
        // therefore means the same spot in every list made from the same coast, which
        // `ShoreContours` and `BuildSeaWall` rely on.
        const int steps = std::max(2, static_cast<int>(length / kShoreSpacing));
        const auto here = read(coast[i]);
        // Runs from the midpoint before this point to the midpoint after it. The end itself is
        // left out, since it is the first value of the next point's stretch and would appear
        // twice.
        for (int step = 0; step < steps; ++step)
            values.push_back(Parabola((read(before) + here) / 2.0f, here,
                                      (here + read(after)) / 2.0f,
                                      static_cast<float>(step) / steps));
    }
    return values;
}

/// From the edge of the grass down to the sea bed.
std::vector<Contour> ShoreContours(City& city) {
    const std::vector<Content> coast = city.plan["coast"].Items();
    const Outline edge = AlongCoast(coast, [](const Content& at) { return at["at"].AsVec2(); });
    // One unit out to sea from each point of the edge. It serves as a direction: `glm::mix` below
    // goes on past 1, so an "out" of 12 lands twelve such steps from the edge.
    const Outline seawards = Offset(edge, -1);
    std::vector<Contour> contours{ContourOf(edge, kCoastHeight, city.Colour("grass"))};
    // The edge is contour 0, so profile entry n becomes contour n + 1. Contour `kWaterline` is
    // thus the third entry, and the fourth lies beyond it.
    for (size_t step = 0; step <= kWaterline; ++step) {
        const auto profile = [&](const Content& at) {
            const std::vector<Content> steps = city.plan["shores"][at["shore"].String()].Items();
            // Checked before indexing, as a shorter profile would be read out of range.
            if (steps.size() != kWaterline + 1)
                at["shore"].Fail("needs a profile of four steps");
            return steps[step];
        };
        // Distance, height and roughness travel together in one vector, so that where two kinds of
        // shore meet, their profiles blend into each other.
        const auto shapes = AlongCoast(coast, [&](const Content& at) {
            return Vec3(profile(at)["out"].Float(), profile(at)["height"].Float(),
                        profile(at)["rough"].Or(0.0f));
        });
        const auto colors =
            AlongCoast(coast, [&](const Content& at) { return profile(at)["colour"].AsColor(); });
        Contour& contour = contours.emplace_back();
        for (size_t i = 0; i < edge.size(); ++i) {
            // Roughness shifts a point in or out but never up or down: an "out" of 10 with a
            // "rough" of 2 gives 8 to 12, and the contour keeps its height.
            const float out = shapes[i].x + shapes[i].z * city.random.Range(-1.0f, 1.0f);
            contour.push_back({.position = Lift(glm::mix(edge[i], seawards[i], out), shapes[i].y),
                               .color = colors[i]});
        }
    }
    return contours;
}

/// Keeps a car that overshoots a street out of the sea, wherever the plan's coast says "wall".
void BuildSeaWall(City& city, const Outline& edge) {
    constexpr float kHeight = 1.05f;
    constexpr float kThickness = 0.7f;
    // The yes or no of the plan becomes 1 or 0 so that it can be spread along the coast like any
    // other value.
    const auto walled = AlongCoast(city.plan["coast"].Items(), [](const Content& at) {
        return at["wall"].Or(false) ? 1.0f : 0.0f;
    });
    const Outline inland = Offset(edge, kThickness);
    const Color stone = city.Colour("seaWall");
    for (size_t i = 0; i < edge.size(); ++i) {
        const size_t next = (i + 1) % edge.size();
        // Both ends need at least 0.5, so between a walled point and an unwalled one the wall
        // stops about halfway.
        if (std::min(walled[i], walled[next]) < 0.5f)
            continue;
        const Outline footing{edge[i], edge[next], inland[next], inland[i]};
        Structure stretch;
        stretch.detail = Skirt(footing, kCoastHeight, footing, kHeight, stone);
        stretch.detail.Append(FlatRoof(footing, kHeight, city.Colour("kerb")));
        stretch.AddSolid(footing, kHeight);
        // The stretch is already in world coordinates, hence the zero position.
        city.Place(stretch, Vec3(0));
    }
}

void FloodSea(City& city, const Outline& waterline) {
    const Color deep = city.Colour("sea");
    // Lines -6 to 6 lie 140 apart and reach 840 from the middle. Lines -7 and 7 jump to 4000, so
    // the outermost row of cells stretches to the horizon.
    const auto gridLine = [](int i) {
        return std::abs(i) > kSeaCells ? std::copysign(kSeaReach, i) : kSeaCell * i;
    };
    for (int z = -kSeaCells - 1; z <= kSeaCells; ++z) {
        for (int x = -kSeaCells - 1; x <= kSeaCells; ++x) {
            const Plot cell =
                Plot::Around({{gridLine(x), gridLine(z)}, {gridLine(x + 1), gridLine(z + 1)}});
            const Outline corners = cell.Corners();
            const auto inCell = [&](Vec2 point) { return Contains(corners, point); };
            // Drops a cell only if it is inside the waterline and no point of the waterline falls
            // within it. The second test keeps cells that an inlet reaches into. The sea is laid
            // at -2.5 - 0.12 = -2.62, below the foam and shallows, so that the overlapping faces
            // don't flicker.
            if (!cell.Inside(waterline) || std::ranges::any_of(waterline, inCell))
                city.water.Append(Polygon(corners, deep).Move(kUp * (kSeaLevel - kShallowsLift)));
        }
    }
    // Foam starts half a unit inland, which leaves no gap at the shore. From there the vertex
    // colours fade to the shallows 2.5 out and to the open sea's own colour 30 out, which hides
    // the outer border of the strip.
    const Contour foam = ContourOf(Offset(waterline, 0.5f), kSeaLevel, city.Colour("foam"));
    const Contour shallows =
        ContourOf(Offset(waterline, -2.5f), kSeaLevel, city.Colour("shallows"));
    city.water.Append(Between(shallows, foam));
    city.water.Append(Between(ContourOf(Offset(waterline, -30), kSeaLevel, deep), shallows));
}

/// A faceted peak.
Mesh Peak(City& city, Vec2 centre, Vec3 size) {
    constexpr int kSides = 7;
    std::vector<Contour> contours;
    // Foot, shoulder and summit, as fractions of the width and the height. At the summit the width
    // is 0, so its seven points coincide in a tip.
    for (Vec2 step : {Vec2(1, 0), Vec2(0.52f, 0.5f), Vec2(0, 1)}) {
        const Color color = glm::mix(city.Colour("hillFoot"), city.Colour("hillTop"), step.y);
        Contour& contour = contours.emplace_back();
        for (Vec2 point : Ellipse(Flat(size) * step.x, kSides)) {
            // Only the shoulder is affected: the foot has no height to scale, and the summit keeps
            // 1 so that its points stay together. For a height of 100 the shoulder rises 35 to
            // 62.5 above a foot that sits one unit below sea level.
            const float lump = step.x > 0 ? city.random.Range(0.7f, 1.25f) : 1;
            const Vec2 spot = centre + point * city.random.Range(0.8f, 1.2f);
            contour.push_back(
                {.position = Lift(spot, kSeaLevel - 1 + size.y * step.y * lump), .color = color});
        }
    }
    Mesh mesh;
    for (size_t i = 0; i + 1 < contours.size(); ++i)
        mesh.Append(Between(contours[i + 1], contours[i]));
    return mesh.ShadeFlat();
}

/// A main peak with a lower one on either side, along the island's length.
Mesh FarIsland(City& city, const Content& hill) {
    const Vec3 size = hill["size"].AsVec3();
    // The longer side counts as the island's length, and the lesser peaks stand 26% of it to
    // either side of the centre.
    const Vec2 length = size.x > size.z ? Vec2(size.x, 0) : Vec2(0, size.z);
    Mesh island = Peak(city, hill["at"].AsVec2(), size * Vec3(0.7f, 1, 0.7f));
    for (float side : {-0.26f, 0.26f}) {
        const float height = city.random.Range(0.45f, 0.75f);
        island.Append(
            Peak(city, hill["at"].AsVec2() + length * side, size * Vec3(0.55f, height, 0.55f)));
    }
    return island;
}

} // namespace

void BuildCoast(City& city, const StreetLayout& layout) {
    const std::vector<Contour> contours = ShoreContours(city);
    const Outline edge = OutlineOf(contours.front());
    const Outline waterline = OutlineOf(contours[kWaterline]);
    // The streets' perimeter is cut out, since the land inside it is laid separately.
    city.AddGround(
        Polygon(WithHole(edge, layout.Perimeter()), city.Colour("grass")).Move(kUp * kCoastHeight),
        Surface::Lawn);
    for (size_t i = 0; i + 1 < contours.size(); ++i)
        city.AddGround(Between(contours[i + 1], contours[i]).ShadeFlat(), Surface::Grain);
    BuildSeaWall(city, edge);
    FloodSea(city, waterline);
    for (const Content& hill : city.plan["hills"].Items())
        city.horizon.Append(FarIsland(city, hill));

    city.minimap.Stroke("shallows", Ring(waterline, 0), 36);
    city.minimap.Fill("sand", waterline);
    city.minimap.Fill("grass", edge);
}

Outline DigPond(City& city, const Content& pond) {
    constexpr float kSurface = -0.7f;
    constexpr float kDepth = -8;
    Outline rim = Ellipse(pond["size"].AsVec2(), 22);
    // `Between` needs the loop to run the same way as the coast's for its faces to look up with
    // the outer contour first. `Peak` keeps the order of `Ellipse` and passes its contours the
    // other way round instead.
    std::ranges::reverse(rim);
    for (Vec2& point : rim)
        point = pond["at"].AsVec2() + point * city.random.Range(0.95f, 1.03f);
    const Contour bank = ContourOf(Offset(rim, 1.2f), kKerbHeight, city.Colour("path"));
    const Contour wet = ContourOf(Offset(rim, 4), kSurface, city.Colour("quay"));
    const Contour bed = ContourOf(Offset(rim, 5), kDepth, city.Colour("sea"));
    const Contour lawn = ContourOf(rim, kKerbHeight, city.Colour("path"));
    city.AddGround(
        Between(lawn, bank).Append(Between(bank, wet)).Append(Between(wet, bed)).ShadeFlat(),
        Surface::Grain);
    // The water reaches 3.5 in from the rim, while the bank meets its level only at 4. At 3.5 the
    // bank is still at about -0.55, above the water's -0.7, so the water's border is hidden
    // beneath it.
    city.water.Append(Polygon(Offset(rim, 3.5f), city.Colour("pond")).Move(kUp * kSurface));
    // Covers the rim's bounding rectangle, and holds back only what is claimed after this call.
    city.Reserve(Plot::Around(rim));
    city.minimap.Fill("pond", rim);
    return rim;
}

void BuildQuay(City& city) {
    constexpr float kSlabsTile = 40;
    const Plot apron = Plot::Between(city.plan["docks"]["apron"]);
    const Outline edge = apron.Corners();
    city.AddGround(Polygon(edge, city.Colour("apron")).Move(kUp * kKerbHeight), Surface::Slabs,
                   kSlabsTile);
    // The sides go down to -4.5, two units below sea level, so their lower border stays under
    // water.
    city.AddGround(Skirt(edge, kSeaLevel - 2, edge, kKerbHeight, city.Colour("quay")),
                   Surface::Grain);
    const std::vector<Vec3> warning = Ring(Offset(edge, -2), kKerbHeight);
    // Joins neighbouring points of the ring, so there is one line fewer than there are points.
    for (size_t i = 0; i + 1 < warning.size(); ++i)
        city.AddMarking(warning[i], warning[i + 1], 0.6f, city.Colour("yellowLine"));
    city.minimap.Fill("paved", edge);
}

} // namespace bake
