/*
 * Turns a lot and the lists of its district into a building. Designs are modelled around the lot's
 * centre with the front towards +Z and are returned for the caller to place, while paths, trees
 * and yard goods go to the city at once, in plan coordinates. TownHouse() sets a roof on a
 * ShopBlock(); Apartments() and Warehouse() raise their own walls. All choices come from
 * city.random, so adding, dropping or reordering a draw changes everything drawn after it.
 */
#include "bake/city/Buildings.h"

#include "bake/city/Plants.h"
#include "bake/common/Shapes.h"

namespace bake {
namespace {

constexpr float kShopWidth = 9;
constexpr float kEavesOverhang = 0.6f;
const Color kTrim = Rgb(0xfbf7ee);
const Color kRoofFelt = Rgb(0xa9a7a6);

Mesh Awning(float width, const Tile& stripes) {
    // Half a metre short at each end, which leaves a gap of one metre between neighbouring
    // awnings.
    const float half = width / 2 - 0.5f;
    const Vec3 wall(half, 3.55f, 0);
    const Vec3 lip(half, 2.9f, 1.5f);
    const Vec3 hem(half, 2.55f, 1.5f);
    const auto left = [](Vec3 point) { return Vec3(-point.x, point.y, point.z); };
    Mesh mesh;
    mesh.Quad(left(lip), lip, wall, left(wall), kWhite, stripes.uv);
    mesh.Quad(left(hem), hem, lip, left(lip), kWhite, stripes.uv);
    Mesh cheek;
    cheek.Triangle(wall, hem, {half, 2.55f, 0}, Shade(kWhite, 0.9f));
    // The cheeks take a single point of the stripes, so they show one plain colour.
    return mesh.AppendPair(cheek.SetUv(stripes.uv.topLeft));
}

void AddShops(City& city, Structure& building, Vec2 left, Vec2 right) {
    const std::vector<Atlas::Shop>& shops = city.atlas.Shops();
    const int kinds = static_cast<int>(shops.size());
    const float length = glm::distance(left, right);
    // A side of 30 gives 3 shops, each 10 wide. Even a very short side gets one.
    const int count = std::max(1, static_cast<int>(std::round(length / kShopWidth)));
    int kind = city.random.Range(0, kinds);
    for (int i = 0; i < count; ++i) {
        // Moving on from the last kind, instead of drawing afresh, keeps neighbours different as
        // long as there are more kinds than the largest step. The atlas must list at least one
        // shop.
        kind = (kind + city.random.Range(1, 5)) % kinds;
        // The middle of the shop's share of the side, turned to face away from the building.
        const Mat4 place = At(Lift(glm::mix(left, right, (i + 0.5f) / count)),
                              Vec3(0, YawOf(RightOf(right - left)), 0));
        building.shell.Append(Panel({length / count, kShopHeight}, shops[kind].front), place);
        if (city.random.Chance(0.65f)) {
            const Mesh awning = Awning(length / count, shops[kind].awning);
            building.detail.Append(awning, place);
            building.canopy.Append(awning, place);
        }
    }
}

/// Steep tiled slopes with dormers, under a flat top.
void AddMansard(const Atlas& atlas, Structure& house, Vec2 size, float eaves, Color tiles) {
    constexpr float kRise = 3.2f;
    const Outline lower = Rectangle(size);
    // The slopes lean in by 1.8 over a rise of 3.2, so the house must be more than 3.6 wide and
    // deep.
    const Outline upper = Offset(lower, -1.8f);
    for (size_t i = 0; i < 4; ++i)
        house.shell.Quad(Lift(lower[i], eaves), Lift(lower[(i + 1) % 4], eaves),
                         Lift(upper[(i + 1) % 4], eaves + kRise), Lift(upper[i], eaves + kRise),
                         tiles, atlas["roofTiles"].uv);
    house.shell.Append(FlatRoof(upper, eaves + kRise, Shade(tiles, 0.9f)));
    for (float side : {-0.22f, 0.22f}) {
        // On the front slope only. A dormer reaches from 0.3 to 1.9 behind the wall. At its top,
        // 2.3 above the eaves, the slope is about 1.3 behind the wall, so the dormer's back is
        // buried in the roof.
        const Outline dormer = Moved(Rectangle({2, 1.6f}), {size.x * side, size.y / 2 - 1.1f});
        house.detail.Append(Walls(dormer, eaves, eaves + 2.3f, atlas["cottage"], kTrim));
    }
}

} // namespace

// Leaves the top open: the caller has to add a roof that fits `height`, which must be above
// kShopHeight.
Structure ShopBlock(City& city, const Lot& lot, float height, const Tile& facade, Color color) {
    const Outline walls = Rectangle(lot.plot.size);
    Structure building;
    // Side i runs from corner i to the next one, so the corners have to come in the order of
    // Lot::publicSides, the front first.
    for (size_t side = 0; side < 4; ++side) {
        const Vec2 left = walls[side];
        const Vec2 right = walls[(side + 1) % 4];
        const bool shops = lot.publicSides[side];
        if (shops)
            AddShops(city, building, left, right);
        building.shell.Append(Wall(left, right, shops ? kShopHeight : 0, height, facade, color));
    }
    building.detail.Append(Cornice(walls, kShopHeight + 0.45f, 0.5f, 0.3f, kTrim));
    building.detail.Append(Cornice(walls, height + 0.1f, 0.9f, 0.55f, kTrim));
    building.AddSolid(walls, height);
    return building;
}

// Models the slope towards +Z with the end at +X, then adds the same again, turned by half a
// circle, for the other two.
Structure PitchedRoof::Build(const Atlas& atlas) const {
    const Vec2 wallHalf = size / 2.0f;
    const Vec2 half = wallHalf + kEavesOverhang;
    // The slope goes on past the wall at the same pitch. With a depth of 12 and a rise of 4 it
    // drops another 0.4 over the overhang.
    const float low = eaves - kEavesOverhang * rise / wallHalf.y;
    const Vec3 ridge(half.x - hip, eaves + rise, 0);
    const UvRect uv = atlas["roofTiles"].uv;

    Structure slope;
    slope.shell.Quad({-half.x, low, half.y}, {half.x, low, half.y}, ridge, {-ridge.x, ridge.y, 0},
                     tiles, uv);
    // The underside is the slope itself, flipped and lowered by 0.22. The strip added next closes
    // the gap between the two along the eaves.
    slope.detail = Plain(Mesh(slope.shell).Flip().Paint(kTrim).Move(-kUp * 0.22f));
    slope.detail.Append(
        Plain(Mesh().Quad({-half.x, low - 0.22f, half.y}, {half.x, low - 0.22f, half.y},
                          {half.x, low, half.y}, {-half.x, low, half.y}, kTrim)));
    // Naming the ridge twice folds the quad into a triangle. A gable stands in the plane of the
    // wall instead, with the overhang in front of it.
    if (hip > 0)
        slope.shell.Quad({half.x, low, half.y}, {half.x, low, -half.y}, ridge, ridge, tiles, uv);
    else
        slope.shell.Append(
            Plain(Mesh().Triangle({wallHalf.x, eaves, wallHalf.y}, {wallHalf.x, eaves, -wallHalf.y},
                                  {wallHalf.x, ridge.y, 0}, wall)));
    // The walls are solid only up to the eaves; the camera must not look out of the roof either.
    slope.canopy = slope.shell;
    Structure roof = slope;
    return roof.Append(slope, At(Vec3(), Vec3(0, 180, 0)));
}

Structure TownHouse(City& city, const Lot& lot, const Content& district) {
    const Tile& facade = city.atlas[Pick(district["facades"], city.random).String()];
    const Color color = Pick(district["walls"], city.random).AsColor();
    const Color tiles = Pick(district["roofs"], city.random).AsColor();
    // Whole storeys above the shops, so that no window is cut: three storeys of 3.2 give 4.8 + 9.6
    // + 0.4 = 14.8.
    const float height = kShopHeight + facade.cellSize.y * city.random.Range(2, 5) + 0.4f;
    const Vec2 size = lot.plot.size;
    Structure house = ShopBlock(city, lot, height, facade, color);
    // One draw decides: 35 % gables, 30 % hipped roofs and 35 % mansards.
    const float choice = city.random.Value();
    if (choice < 0.35f) {
        // Width and depth are swapped and the roof is turned by 90 degrees, so the ridge runs from
        // front to back and a gable faces the street.
        const PitchedRoof gable{{size.y, size.x}, height + 0.1f, size.x * 0.36f, 0, tiles, color};
        house.Append(gable.Build(city.atlas), At(Vec3(), Vec3(0, 90, 0)));
    } else if (choice < 0.65f) {
        // With a hip of 5 the house must be wider than 8.8, or the ends of the ridge would cross
        // over.
        house.Append(PitchedRoof{size, height + 0.4f, 4, 5, tiles, color}.Build(city.atlas),
                     Mat4(1));
    } else {
        AddMansard(city.atlas, house, size, height, tiles);
    }
    return house;
}

Structure Apartments(City& city, const Lot& lot, const Content& district) {
    const Tile& facade = city.atlas[Pick(district["facades"], city.random).String()];
    const Color color = Pick(district["walls"], city.random).AsColor();
    const Color accent = Pick(district["accents"], city.random).AsColor();
    const float storey = facade.cellSize.y;
    const int storeys = city.random.Range(4, 9);
    const float height = storey * storeys;
    // Leaves 6 free at each side and 7 at the front and back for the garden.
    const Vec2 size = lot.plot.size - Vec2(12, 14);
    const Outline walls = Chamfered(size, 3);

    Structure block;
    block.shell = Walls(walls, 0, height, facade, color).Append(FlatRoof(walls, height, kRoofFelt));
    block.shell.Append(
        Skirt(Offset(walls, 0.4f), height - 0.4f, Offset(walls, 0.4f), height + 0.7f, accent));
    block.AddSolid(walls, height);
    // The front of the stairwell stands 1.9 before the wall (2.5 - 0.6), which is also where the
    // porch canopy goes.
    const Outline stairs = Moved(Rectangle({6, 5}), {0, size.y / 2 - 0.6f});
    block.shell.Append(Walls(stairs, 0, height + 4, city.atlas["stairwell"], accent));
    block.shell.Append(FlatRoof(stairs, height + 4, kTrim));
    block.AddSolid(stairs, height);
    for (int level = 1; level < storeys; ++level) {
        // Stops 3 short of each side because the corners are cut off by that much. A balcony is
        // 1.4 deep, so the stairwell sticks out of it and parts it in two.
        const Vec3 floor(size.x / 2 - 3, storey * level - 0.2f, size.y / 2);
        const Mesh balcony =
            Plain(BoxBetween({-floor.x, floor.y, floor.z}, floor + Vec3(0, 1.05f, 1.4f), kTrim));
        block.detail.Append(balcony);
        block.canopy.Append(balcony);
    }
    block.Append(city.kit.Build("porchCanopy", accent), At({0, 0, size.y / 2 + 1.9f}));

    const Vec2 front = lot.plot.size / 2.0f;
    // Starts 0.2 inside the stairwell and ends 1.3 beyond the edge of the lot, to leave no gap at
    // either end.
    const Plot path{lot.plot.ToPlan({0, front.y - 2}), {5, 6.6f}, lot.plot.yaw};
    city.AddPatch(FlatRoof(path.Corners(), kKerbHeight, city.Colour("pavement")), Surface::Slabs);
    for (float side : {-1.0f, 1.0f}) {
        block.Append(Plant(city, "flowers"), At({side * 6, 0, size.y / 2 + 2}));
        Structure tree = Plant(city, Pick(district["plants"], city.random).String());
        // Trees are placed on their own and need the lot's corner in plan coordinates; the flowers
        // are part of the block and use its own.
        city.Place(tree, Lift(lot.plot.ToPlan({side * (front.x - 4), front.y - 4}), kKerbHeight),
                   side * 70);
    }
    return block;
}

Structure Warehouse(City& city, const Lot& lot, const Content& district) {
    const Color color = Pick(district["walls"], city.random).AsColor();
    const Color roof = Pick(district["roofs"], city.random).AsColor();
    const float height = city.random.Range(8.0f, 11.0f);
    const Vec2 size = lot.plot.size - Vec2(10, 8);
    const Outline walls = Rectangle(size);

    Structure shed;
    shed.shell = Walls(walls, 0, height, city.atlas["shed"], color);
    shed.AddSolid(walls, height);
    const int bays = city.random.Range(2, 4);
    const float bay = size.x / bays;
    for (int i = 0; i < bays; ++i) {
        // A width of 30 in 3 bays puts the middles at -10, 0 and 10.
        const float x = (i + 0.5f) * bay - size.x / 2;
        const PitchedRoof gable{{size.y, bay}, height, bay * 0.22f, 0, roof, color};
        shed.Append(gable.Build(city.atlas), At({x, 0, 0}, Vec3(0, 90, 0)));
        // The shutters stand 0.08 off the wall and the sign 0.12, so that no two faces share a
        // plane.
        shed.detail.Append(Panel({6, 5}, city.atlas["shutter"]), At({x, 0, size.y / 2 + 0.08f}));
    }
    shed.detail.Append(Panel({10, 2.5f}, city.atlas[Pick(district["signs"], city.random).String()]),
                       At({0, height - 2.7f, size.y / 2 + 0.12f}));
    const std::string cargo = Pick(district["yard"], city.random).String();
    // In a row just past the front edge of the lot, each turned a little more. AddProp() skips a
    // spot that is taken, so fewer than three may appear.
    for (float x : {0.0f, 1.6f, 3.2f}) {
        const Vec2 spot = lot.plot.ToPlan({size.x / 2 - x, lot.plot.size.y / 2 + 0.5f});
        city.AddProp(cargo, Lift(spot, kKerbHeight), lot.plot.yaw + x * 9);
    }
    return shed;
}

} // namespace bake
