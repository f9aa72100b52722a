#pragma once

#include "bake/city/City.h"

#include <array>

/// The designs that fill the blocks. Each gives a building for a lot, different every time, in the
/// colours and facades that the lot's district lists. Gardens and yards go straight to the city.
namespace bake {

struct Lot {
    Plot plot;
    /// Front, +X side, back and -X side: those that people walk past get shop fronts.
    std::array<bool, 4> publicSides{true, false, false, false};
};

Structure Tower(City& city, const Lot& lot, const Content& district);
Structure TownHouse(City& city, const Lot& lot, const Content& district);
Structure Apartments(City& city, const Lot& lot, const Content& district);
Structure House(City& city, const Lot& lot, const Content& district);
Structure Warehouse(City& city, const Lot& lot, const Content& district);

constexpr float kShopHeight = 4.8f;

/// Shops along the public sides of a lot, with storeys of a facade above them up to `height`.
Structure ShopBlock(City& city, const Lot& lot, float height, const Tile& facade, Color color);

/// A roof whose ridge runs along X. With a `hip` of 0 its ends are gables in the wall's colour.
struct PitchedRoof {
    Vec2 size;
    float eaves = 0; ///< Height of the wall tops.
    float rise = 0;
    float hip = 0; ///< How far short of each end the ridge stops.
    Color tiles;
    Color wall;

    Structure Build(const Atlas& atlas) const;
};

} // namespace bake
