/*
 * Turns a finished street layout into ground, paint, map strokes and props, all added to the one
 * City that is passed along. Paving covers the roads, then the junctions, whose exits are painted
 * one way at a time, and then the kerbs and pavements of the blocks. Furnishing is a separate pass
 * over the same exits, so other things can take their places before it. A way handles the half of
 * the road on its right as driven, which is where positive offsets lie.
 */
#include "bake/city/Streets.h"

#include "bake/city/Coast.h"
#include "bake/city/Districts.h"
#include "bake/city/Plants.h"
#include "bake/common/Shapes.h"

namespace bake {
namespace {

using Way = StreetLayout::Way;

constexpr float kKerbWidth = 0.4f; // The kerb is a slope, so that wheels roll up it.
constexpr float kVergeWidth = 1.5f;
constexpr float kLineWidth = 0.24f;
constexpr float kDashLength = 4;
constexpr float kDashPeriod = 11;
constexpr float kCrossingDepth = 4.5f;
constexpr float kStripePeriod = 1.8f;
constexpr float kLampSpacing = 44;

/// The kerb of a block moved away from the road and raised.
std::vector<Vec3> Beside(const StreetLayout::Block& block, float metres, float height) {
    Outline kerb;
    std::ranges::transform(block.kerb, std::back_inserter(kerb), Flat);
    std::vector<Vec3> ring = Ring(Offset(kerb, metres), height);
    // The offset is worked out flat, so the kerb's own heights are added back here and the
    // pavement climbs with the road. Ring repeats its first point: a kerb of 4 points gives 5, and
    // the last takes the height of point 0. Offset has to keep the number and order of the points.
    for (size_t i = 0; i < ring.size(); ++i)
        ring[i].y += block.kerb[i % kerb.size()].y;
    return ring;
}

void PavePavement(City& city, const StreetLayout::Block& block) {
    const std::vector<Vec3> top = Beside(block, kKerbWidth, kKerbHeight);
    const std::vector<Vec3> back = Beside(block, kPavementWidth, kKerbHeight);
    city.AddGround(Strip(Beside(block, 0, 0), top, city.Colour("kerb")), Surface::Plain);
    city.AddGround(Strip(top, back, city.Colour("pavement")), Surface::Slabs);
    if (block.enclosed)
        return;
    // The foot of the grass slope lies at kCoastHeight plus the height of the kerb. A piece is
    // left out as soon as the kerb has risen enough to bring either end of its foot up to zero.
    const std::vector<Vec3> foot = Beside(block, kPavementWidth + kVergeWidth, kCoastHeight);
    for (size_t i = 0; i + 1 < back.size(); ++i) {
        if (std::max(foot[i].y, foot[i + 1].y) < 0)
            city.AddGround(
                Strip({back[i], back[i + 1]}, {foot[i], foot[i + 1]}, city.Colour("grass")),
                Surface::Lawn);
    }
}

void PaintLine(City& city, const Polyline& line, Color color) {
    city.AddMarking(line, kLineWidth, color);
}

void PaintDashes(City& city, const Polyline& line, Color color) {
    // The period is stretched or squeezed to fit a whole number of dashes, with equal gaps at both
    // ends. A line of 100 m gets 9 periods of 11.1 m, the first dash starting at 3.6 m. Below 5.5
    // m the count rounds to 0, the period becomes infinite and nothing is painted.
    const float period = line.Length() / std::round(line.Length() / kDashPeriod);
    for (float at = (period - kDashLength) / 2; at < line.Length(); at += period)
        city.AddMarking(line.PointAt(at), line.PointAt(at + kDashLength), kLineWidth, color);
}

/// The zebra crossing in the mouth of the junction that a way leads to, and its stop line.
void PaintCrossing(City& city, const Polyline& path, float width) {
    const Vec3 end = path.Points().back();
    const Vec3 ahead = path.DirectionAt(path.Length());
    const Vec3 right = glm::cross(ahead, kUp);
    const Color white = city.Colour("whiteLine");
    // A road 14 m wide gets 7 stripes, centred from -5.4 to 5.4 m. They start 1.5 m past the end
    // of the path, inside the junction.
    const int stripes = static_cast<int>(width / kStripePeriod);
    for (int i = 0; i < stripes; ++i) {
        const Vec3 start = end + ahead * 1.5f + right * (i - (stripes - 1) / 2.0f) * kStripePeriod;
        city.AddMarking(start, start + ahead * kCrossingDepth, kStripePeriod * 0.55f, white);
    }
    // Only the right half gets a stop line, since the left half carries the traffic that leaves
    // the junction.
    city.AddMarking(end + right * 0.4f, end + right * (width / 2 - 0.6f), 0.55f, white);
}

void PaintArrow(City& city, const Polyline& lane) {
    const Vec3 tip = lane.PointAt(lane.Length() - 6);
    const Vec3 ahead = lane.DirectionAt(lane.Length());
    const Color white = city.Colour("whiteLine");
    city.AddMarking(tip - ahead * 4.5f, tip - ahead * 0.3f, 0.3f, white);
    for (float side : {-0.65f, 0.65f})
        city.AddMarking(tip - ahead * 1.8f + glm::cross(ahead, kUp) * side, tip, 0.28f, white);
}

/// A manhole cover or a patch of newer asphalt here and there, by which speed can be felt.
void PaintWear(City& city, const Polyline& lane) {
    const Color asphalt = city.Colour("asphalt");
    for (float at = city.random.Range(8.0f, 50.0f); at < lane.Length() - 12;
         at += city.random.Range(35.0f, 80.0f)) {
        const Vec3 spot = lane.PointAt(at);
        if (city.random.Chance(0.5f)) {
            const Vec2 insideTheEdge(0.5f);
            city.markings.Append(Polygon(Ellipse(Vec2(1.3f), 8), Shade(asphalt, 0.7f))
                                     .SetUv(insideTheEdge)
                                     .Move(spot));
        } else {
            const Vec3 end = lane.PointAt(at + city.random.Range(3.0f, 7.0f));
            city.AddMarking(spot, end, city.random.Range(1.6f, 2.6f), Shade(asphalt, 0.85f));
        }
    }
}

void PaintWay(City& city, const StreetLayout& layout, Way way) {
    const StreetLayout::Road& road = layout.Roads()[way.road];
    const Polyline path = layout.Path(way);
    const std::vector<Content> lanes = road.kind["lanes"].Items();
    const bool fast = road.kind["fast"].Or(false);
    // A fast road has the right of way, so its lines run on through the junctions.
    const Polyline lined = !fast ? path : (way.forward ? road.centre : road.centre.Reversed());
    // With several lanes, each way paints one line just right of the centre, and the two make a
    // double line with a gap of one line width. The dashes of a single lane lie on the centre
    // itself, so the forward way alone paints them.
    if (lanes.size() > 1)
        PaintLine(city, lined.Offset(kLineWidth), city.Colour("yellowLine"));
    else if (way.forward)
        PaintDashes(city, path, city.Colour("whiteLine"));
    // Lanes are given as distances from the centre line: lanes at 2 and 6 m put the dashes at 4 m.
    for (size_t i = 0; i + 1 < lanes.size(); ++i)
        PaintDashes(city, lined.Offset((lanes[i].Float() + lanes[i + 1].Float()) / 2),
                    city.Colour("whiteLine"));
    if (!road.isBridge)
        PaintWear(city, path.Offset(lanes.at(0).Float()));
    if (fast) {
        PaintLine(city, path.Offset(road.width / 2 - 0.8f), city.Colour("whiteLine"));
        return;
    }
    PaintCrossing(city, path, road.width);
    if (lanes.size() > 1 && layout.EndOf(way).exits.size() == 4) {
        for (const Content& lane : lanes)
            PaintArrow(city, path.Offset(lane.Float()));
    }
}

void FurnishWay(City& city, const StreetLayout& layout, Way way) {
    const StreetLayout::Road& road = layout.Roads()[way.road];
    const Polyline kerb = layout.Path(way).Offset(road.width / 2);
    const auto spot = [&](float distance, float fromKerb) {
        // Flattened before it is normalized, so that the distance from the kerb stays true on a
        // slope.
        const Vec3 right = Lift(RightOf(glm::normalize(Flat(kerb.DirectionAt(distance)))));
        return kerb.PointAt(distance) + right * fromKerb + kUp * kKerbHeight;
    };
    const auto facingRoad = [&](float distance) {
        return YawOf(-RightOf(Flat(kerb.DirectionAt(distance))));
    };
    if (!road.kind["fast"].Or(false))
        city.AddProp(road.kind["junctionSign"].String(), spot(kerb.Length(), 1.1f),
                     facingRoad(kerb.Length()) + 90);

    // A kerb of 100 m gets 2 bays of 50 m. In each, the lamp stands at 12.5 m, the trees at 29 and
    // 45 m and a prop at 20 or 37 m, so the shares keep them apart. A very short kerb still gets
    // one bay.
    const int bays = std::max(1, static_cast<int>(std::round(kerb.Length() / kLampSpacing)));
    const float bay = kerb.Length() / bays;
    for (int i = 0; i < bays; ++i) {
        const float start = bay * i;
        // Sampled 12 m behind the kerb, well past the pavement, so that the land alongside decides
        // and not the road.
        const Content street = DistrictAt(city, Flat(spot(start + bay / 2, 12)))["street"];
        const float lampAt = start + bay * 0.25f;
        city.AddProp(road.kind["lamp"].Or(street["lamp"].String().c_str()), spot(lampAt, 1.1f),
                     facingRoad(lampAt));
        if (road.isBridge)
            continue;
        for (float share : {0.58f, 0.9f}) {
            if (street.Has("trees") && city.random.Chance(street["treeChance"].Or(1.0f)))
                AddPlant(city, Pick(street["trees"], city.random).String(),
                         spot(start + bay * share, street["treesFromKerb"].Float()));
        }
        if (street.Has("props") && !road.kind["fast"].Or(false)) {
            const float at = start + bay * (city.random.Chance(0.5f) ? 0.4f : 0.74f);
            city.AddProp(Pick(street["props"], city.random).String(), spot(at, 1.7f),
                         facingRoad(at));
        }
    }
}

} // namespace

void PaveStreets(City& city, const StreetLayout& layout) {
    const Color asphalt = city.Colour("asphalt");
    for (const StreetLayout::Road& road : layout.Roads()) {
        // Only the part between the junctions is paved here, as the junction surfaces cover the
        // rest. The map strokes follow the whole centre line instead, so that roads join up on the
        // map.
        city.AddGround(Ribbon(road.between, road.width, asphalt), Surface::Plain);
        city.minimap.Stroke("roadEdge", road.centre.Points(), road.width + 2 * kPavementWidth);
        city.minimap.Stroke(road.kind["fast"].Or(false) ? "fastRoad" : "road", road.centre.Points(),
                            road.width + 3);
    }
    for (const StreetLayout::Junction& junction : layout.Junctions()) {
        city.AddGround(Polygon(junction.surface, asphalt), Surface::Plain);
        for (Way way : junction.exits)
            PaintWay(city, layout, way);
    }
    for (const StreetLayout::Block& block : layout.Blocks())
        PavePavement(city, block);
}

void FurnishStreets(City& city, const StreetLayout& layout) {
    for (const StreetLayout::Junction& junction : layout.Junctions()) {
        for (Way way : junction.exits)
            FurnishWay(city, layout, way);
    }
}

} // namespace bake
