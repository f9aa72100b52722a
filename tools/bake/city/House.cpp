/*
 * Puts a house together from a main wing, a lower garage wing, a porch and a chimney, and lays its
 * front garden straight into the city. House draws the looks from city.random, works out where
 * door and drive go, and passes both to LayGarden. Local +Z points to the street. Adding or
 * reordering a draw changes whatever is drawn from the stream afterwards.
 */
#include "bake/city/Buildings.h"

#include "bake/city/Plants.h"

namespace bake {
namespace {

constexpr float kFrontGarden = 7.5f;

/// Walls under a pitched roof, with the ridge along the street or, when `gabled`, towards it.
Structure Wing(const Atlas& atlas, const Tile& facade, PitchedRoof roof, bool gabled) {
    // Walls and solid must use the size before it is swapped below. For a gable the roof is built
    // with width and depth exchanged and then turned by 90 degrees, so it covers the same
    // footprint.
    Structure wing;
    wing.shell = Walls(Rectangle(roof.size), 0, roof.eaves, facade, roof.wall);
    wing.AddSolid(Rectangle(roof.size), roof.eaves);
    if (gabled)
        roof.size = {roof.size.y, roof.size.x};
    return wing.Append(roof.Build(atlas), At(Vec3(), Vec3(0, gabled ? 90 : 0, 0)));
}

void LayGarden(City& city, const Plot& plot, float driveX, float doorX, const Content& district) {
    // The paving starts 1.3 beyond the plot's edge. The drive, 11 long, ends 9.7 inside it, 0.7
    // under the garage front; the path, 9 long, ends 0.2 under the house front.
    const float street = plot.size.y / 2 + 1.3f;
    const auto pave = [&](float x, float width, float length) {
        const Plot strip{plot.ToPlan({x, street - length / 2}), {width, length}, plot.yaw};
        city.AddPatch(FlatRoof(strip.Corners(), kKerbHeight, city.Colour("path")), Surface::Slabs);
    };
    pave(driveX, 4.4f, kFrontGarden + 3.5f);
    pave(doorX, 1.5f, kFrontGarden + 1.5f);

    const auto spot = [&](Vec2 local) { return Lift(plot.ToPlan(local), kKerbHeight); };
    // Points away from the drive, which keeps the boundary and the larger plant clear of it.
    const float away = driveX > 0 ? -1 : 1;
    city.AddProp(Pick(district["boundaries"], city.random).String(),
                 spot({doorX + away * 4.2f, street - 0.7f}), plot.yaw);
    if (city.random.Chance(0.5f))
        city.AddProp("mailbox", spot({driveX + away * 3, street - 0.5f}), plot.yaw);
    city.Place(Plant(city, "flowers"), spot({doorX + away * 3.2f, street - kFrontGarden}));
    city.Place(Plant(city, "bush"), spot({doorX - away * 2.8f, street - kFrontGarden}));
    if (city.random.Chance(0.8f))
        city.Place(Plant(city, Pick(district["plants"], city.random).String()),
                   spot({away * (plot.size.x / 2 - 1.5f), street - 4.5f}), plot.yaw, 0.8f);
}

} // namespace

Structure House(City& city, const Lot& lot, const Content& district) {
    RandomStream& random = city.random;
    const Atlas& atlas = city.atlas;
    const Tile& facade = atlas[Pick(district["facades"], random).String()];
    const Color wall = Pick(district["walls"], random).AsColor();
    const Color tiles = Pick(district["roofs"], random).AsColor();
    const float side = random.Chance(0.5f) ? 1 : -1;
    // Whole rows of the facade tile, one or two storeys, so no row is cut at the eaves.
    const float eaves = facade.cellSize.y * (random.Chance(0.7f) ? 2 : 1);
    const bool gabled = random.Chance(0.4f);
    const float hip = !gabled && random.Chance(0.5f) ? 3.8f : 0;
    const Vec2 size(10.5f, 9.5f);
    const float front = lot.plot.size.y / 2 - kFrontGarden;
    // The wings touch exactly: with `side` 1 the house spans -3 ± 5.25, up to 2.25, and the garage
    // 5.1 ± 2.85, from 2.25. Change a width and these offsets must follow.
    const float doorX = -side * 3;
    const float driveX = side * 5.1f;

    Structure house;
    house.Append(Wing(atlas, facade, {size, eaves, 3.4f, hip, tiles, wall}, gabled),
                 At({doorX, 0, front - size.y / 2}));
    house.Append(Wing(atlas, atlas["boards"], {{5.7f, 7}, 2.9f, 1.6f, 0, tiles, wall}, true),
                 At({driveX, 0, front - 5}));
    // The garage front is at front - 5 + 3.5 = front - 1.5, so the shutter stands 0.06 proud of
    // the wall and doesn't flicker against it.
    house.detail.Append(Panel({4.2f, 2.4f}, atlas["shutter"]), At({driveX, 0, front - 1.44f}));
    house.Append(city.kit.Build("porch", tiles), At({doorX, 0, front}));
    house.Append(city.kit.Build("chimney"), At({doorX - side * 2, eaves + 1, front - 6}));
    LayGarden(city, lot.plot, driveX, doorX, district);
    return house;
}

} // namespace bake
