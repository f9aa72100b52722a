/*
 * Gives each enclosed block the ground, buildings and plants of the district its middle lies in.
 * `LayBlocks` lays the ground and digs the ponds, and `DevelopBlocks` then fills the blocks. That
 * order matters, because a pond reserves its plot when it is dug and lots are checked against the
 * reserved plots when they are claimed. Each style of building has its own way of cutting a block
 * into lots, and a lot has to be claimed from the city before a building is designed for it.
 */
#include "bake/city/Districts.h"

#include "bake/city/Buildings.h"
#include "bake/city/Coast.h"
#include "bake/city/Plants.h"
#include "bake/common/Shapes.h"

namespace bake {
namespace {

constexpr float kFrontageSetBack = 1.3f; // Clears the rounded corners of the pavement.
constexpr float kSearchStep = 2;

// The centre of the bounding rectangle decides for the whole block, even if the block straddles
// two districts.
Content DistrictOf(const City& city, const StreetLayout::Block& block) {
    return DistrictAt(city, Plot::Around(block.inner).centre);
}

/// The largest unturned rectangle of a block that is itself roughly one.
Plot BuildingLine(const Outline& inner) {
    // A block of 100 by 60 leaves 97.4 by 57.4, as the set-back comes off both ends.
    Plot line = Plot::Around(inner);
    line.size -= 2 * kFrontageSetBack;
    return line;
}

void Build(City& city, const Lot& lot, const Structure& building) {
    city.Place(building, Lift(lot.plot.centre, kKerbHeight), lot.plot.yaw);
    // The solid part gives the footprint on the map, turned with the lot. Taking 1.5 off its size
    // leaves a gap between buildings that stand wall to wall.
    const Bounds walls = building.solid.GetBounds();
    city.minimap.Fill("building", Plot{lot.plot.ToPlan(Flat(walls.Centre())),
                                       Flat(walls.Size()) - 1.5f, lot.plot.yaw}
                                      .Corners());
}

/// Lots side by side along one side of a block, `inset` short of its corners.
std::vector<Lot> Terrace(City& city, const Plot& block, float yaw, Vec2 lotSize, float inset) {
    // For a yaw of 90 or 270 the side runs along the block's depth, so width and depth change
    // places.
    const bool turned = std::abs(DirectionOf(yaw).x) > 0.5f;
    const Plot side{block.centre, turned ? Vec2(block.size.y, block.size.x) : block.size, yaw};
    const float length = side.size.x - 2 * inset;
    // The wanted width is only a guide: 100 of length with lots of 12 gives 8 lots averaging 12.5.
    // A short side still gets one.
    const int count = std::max(1, static_cast<int>(std::round(length / lotSize.x)));
    std::vector<Lot> lots;
    float from = -length / 2;
    for (int i = 1; i <= count; ++i) {
        // Shifts the border between two lots by up to 13% of the average width. Two borders can
        // close in by 26% at most, so a lot never shrinks to nothing. The last border isn't moved
        // and so ends exactly at the corner.
        const float stagger = i < count ? city.random.Range(-0.13f, 0.13f) : 0;
        const float to = length * ((i + stagger) / count - 0.5f);
        // Pushes the lots outwards from the middle until their fronts lie on the edge of the
        // block.
        const Vec2 centre = side.ToPlan({(from + to) / 2, (side.size.y - lotSize.y) / 2});
        // The sides are numbered from the front. The end lots show a flank to the street only
        // without an inset; with one, the corners belong to the neighbouring terraces.
        lots.push_back({{centre, {to - from, lotSize.y}, yaw},
                        {true, inset == 0 && i == count, false, inset == 0 && i == 1}});
        from = to;
    }
    return lots;
}

/// Claims the lots that are free. A side that a missing neighbour lays bare faces the public.
std::vector<Lot> ClaimAll(City& city, std::vector<Lot> lots) {
    // Has to come first, since the test below looks for neighbours among the lots that are left.
    std::erase_if(lots, [&](const Lot& lot) { return !city.Claim(lot.plot); });
    for (Lot& lot : lots) {
        for (int side : {1, 3}) {
            // A point one unit beyond the middle of the flank: side 1 is at positive x and side 3
            // at negative x, so a lot 12 wide is probed at 7 and -7.
            const Vec2 outside = lot.plot.ToPlan({(2 - side) * (lot.plot.size.x / 2 + 1), 0});
            lot.publicSides[side] = std::ranges::none_of(
                lots, [&](const Lot& other) { return Contains(other.plot.Corners(), outside); });
        }
    }
    return lots;
}

/// Two rows of deep lots, back to back.
void DevelopDowntown(City& city, const Outline& inner, const Content& district) {
    const Plot block = BuildingLine(inner);
    const float yaw = city.random.Chance(0.5f) ? 0 : 90;
    // Each row takes half the block's depth, measured across the direction the lots face, so a
    // block 60 deep gets lots 30 deep.
    const Vec2 size(district["lot"].AsVec2().x, (yaw == 0 ? block.size.y : block.size.x) / 2);
    std::vector<Lot> lots = Terrace(city, block, yaw, size, 0);
    std::ranges::copy(Terrace(city, block, yaw + 180, size, 0), std::back_inserter(lots));
    for (const Lot& lot : ClaimAll(city, lots))
        Build(city, lot, Tower(city, lot, district));
}

/// Narrow houses all round a courtyard.
void DevelopOldTown(City& city, const Outline& inner, const Content& district) {
    const Plot block = BuildingLine(inner);
    const Vec2 size = district["lot"].AsVec2();
    std::vector<Lot> lots;
    // Sides 0 and 2 run from corner to corner. Sides 1 and 3 start and stop one lot's depth short,
    // where the others already stand: a side of 60 with lots 10 deep leaves them 40.
    for (int side = 0; side < 4; ++side)
        std::ranges::copy(Terrace(city, block, 90.0f * side, size, side % 2 ? size.y : 0),
                          std::back_inserter(lots));
    for (const Lot& lot : ClaimAll(city, lots))
        Build(city, lot, TownHouse(city, lot, district));
}

/// Detached buildings that face the street, however it bends.
void DevelopFrontage(City& city, const Outline& inner, const Content& district,
                     Structure (*design)(City&, const Lot&, const Content&)) {
    const Polyline frontage(Ring(inner, 0));
    const Vec2 size = district["lot"].AsVec2();
    // Tries a lot every 2 units along the edge. After a success the next tries fail until the new
    // lot is cleared, so buildings end up as close together as the step allows.
    for (float at = 0; at < frontage.Length(); at += kSearchStep) {
        const Vec2 inwards = RightOf(Flat(frontage.DirectionAt(at)));
        const Vec2 centre = Flat(frontage.PointAt(at)) + inwards * (size.y / 2 + kFrontageSetBack);
        const Lot lot{{centre, size, YawOf(-inwards)}};
        // The claim comes last because it reserves the plot when it succeeds. Tested the other way
        // round, lots that stick out of the block would block the ones after them.
        if (lot.plot.Inside(inner) && city.Claim(lot.plot))
            Build(city, lot, design(city, lot, district));
    }
}

void Develop(City& city, const Outline& inner, const Content& district) {
    // A district without "builds" stays empty, whereas an unknown word is reported against the
    // plan's entry.
    const std::string style = district["builds"].Or("nothing");
    if (style == "towers")
        DevelopDowntown(city, inner, district);
    else if (style == "townHouses")
        DevelopOldTown(city, inner, district);
    else if (style == "houses")
        DevelopFrontage(city, inner, district, House);
    else if (style == "apartments")
        DevelopFrontage(city, inner, district, Apartments);
    else if (style == "warehouses")
        DevelopFrontage(city, inner, district, Warehouse);
    else if (style != "nothing")
        district["builds"].Fail("is not a kind of building");
}

} // namespace

// The first match in the plan's order wins, so where areas overlap, the earlier district has
// priority. An entry without areas matches any point and hides those after it.
Content DistrictAt(const City& city, Vec2 point) {
    for (const Content& district : city.plan["districts"].Items()) {
        if (!district.Has("areas"))
            return district;
        for (const Content& area : district["areas"].Items()) {
            if (Contains(Plot::Between(area).Corners(), point))
                return district;
        }
    }
    city.plan["districts"].Fail("needs a last entry without areas");
}

void LayBlocks(City& city, const StreetLayout& layout) {
    for (const StreetLayout::Block& block : layout.Blocks()) {
        if (!block.enclosed)
            continue;
        const Content district = DistrictOf(city, block);
        Outline land = block.inner;
        // A block may hold several ponds. Each one cuts its rim out of the land that the previous
        // ones left.
        for (const Content& pond : city.plan["ponds"].Items()) {
            if (Contains(block.inner, pond["at"].AsVec2()))
                land = WithHole(land, DigPond(city, pond));
        }
        const bool paved = district["paved"].Or(false);
        city.AddGround(Polygon(land, district["ground"].AsColor()).Move(kUp * kKerbHeight),
                       paved ? Surface::Slabs : Surface::Lawn);
        city.minimap.Fill(district["map"].String(), block.inner);
    }
}

void DevelopBlocks(City& city, const StreetLayout& layout) {
    for (const StreetLayout::Block& block : layout.Blocks()) {
        if (!block.enclosed)
            continue;
        const Content district = DistrictOf(city, block);
        // Each block has its own run of chance, so that an edit elsewhere leaves it as it was.
        const glm::ivec2 centre = Plot::Around(block.inner).centre;
        // The centre is cut to whole units before it enters the seed: with a plan seed of 1, a
        // centre of (100, -50) gives 1 + 791900 - 5236450 = -4444549. The city's stream is
        // replaced, so whatever draws from it after the loop carries on from the last block
        // developed.
        city.random = RandomStream(city.plan["seed"].Int() + centre.x * 7919 + centre.y * 104729);
        Develop(city, block.inner, district);
        if (district.Has("plants")) {
            // Counts the whole block, built-up parts included: 25000 square metres at 30 plants
            // per hectare ask for 75. Fractions are dropped, so a small block may get none. By now
            // the lots are reserved.
            const float hectares = Area(block.inner) / 10000;
            ScatterPlants(city, block.inner, district["plants"],
                          static_cast<int>(hectares * district["plantsPerHectare"].Float()));
        }
    }
}

} // namespace bake
