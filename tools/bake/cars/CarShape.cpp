/*
 * Reads a vehicle from its content file into a CarShape, filling in defaults for what the file may
 * leave out. Layouts that cannot be built are rejected here through Fail, which names the entry at
 * fault, so the geometry code can rely on the order of the cabin's z positions and on room for the
 * arches.
 */
#include "bake/cars/CarShape.h"

namespace bake {
namespace {

EndShape ReadEnd(const Content& end) {
    return {.corner = end["corner"].Or(0.2f),
            .edge = end["edge"].Or(0.06f),
            .bow = end["bow"].Or(0.12f),
            .rake = end["rake"].Or(0.05f),
            .lift = end["lift"].Or(0.06f)};
}

CabinShape ReadCabin(const Content& cabin) {
    CabinShape shape{.base = cabin["base"].AsVec2(),
                     .top = cabin["top"].AsVec2(),
                     .height = cabin["height"].Float(),
                     .drop = cabin["drop"].Or(Vec2(0.05f, 0.05f)),
                     .bow = cabin["bow"].Or(Vec2(0.12f, 0.22f)),
                     .taper = cabin["taper"].Or(0.7f),
                     .backlight = cabin["backlight"].Or(Vec2(0.12f, 0.9f)),
                     .sideEnd = cabin["sideEnd"].AsVec2(),
                     .roof = cabin["roof"].Or("paint")};
    // The order is rear foot, rear of the roof, front of the roof, front foot, as in 0.9, 1.5,
    // 2.4, 3.1. Equal neighbours pass, so a screen may stand upright.
    if (!std::ranges::is_sorted(std::array{shape.base.x, shape.top.x, shape.top.y, shape.base.y}))
        cabin.Fail("the top must lie within the base");
    if (cabin.Has("pillars"))
        for (const Content& pillar : cabin["pillars"].Items())
            shape.pillars.push_back(pillar.Float());
    return shape;
}

} // namespace

CarShape CarShape::Read(const Content& file) {
    const Content wheels = file["wheels"];
    CarShape shape{.length = file["length"].Float(),
                   .halfWidth = file["width"].Float() / 2,
                   .mass = file["mass"].Float(),
                   .wheelRadius = wheels["radius"].Float(),
                   .wheelWidth = wheels["width"].Or(0.27f),
                   .axles = wheels["axles"].AsVec2(),
                   .archGap = wheels["gap"].Or(0.055f),
                   .flare = wheels["flare"].Or(0.02f),
                   .haunch = wheels["haunch"].Or(0.03f),
                   .lip = wheels["lip"].Or("paint"),
                   .floor = file["floor"].Float(),
                   .shoulder = file["shoulder"].Or(0.1f),
                   .belt = Curve::Read(file["belt"], 0.9f),
                   .crown = Curve::Read(file["crown"], 0.05f),
                   .plan = Curve::Read(file["plan"], 1),
                   .nose = ReadEnd(file["nose"]),
                   .tail = ReadEnd(file["tail"]),
                   .cabin = ReadCabin(file["cabin"])};
    // A gap of 0 means there is no arch to cut, so just the axle itself is tested. Otherwise a
    // radius of 0.33 and a gap of 0.055 reach 0.385, and with a tail corner of 0.2 the rear axle
    // must lie beyond 0.585.
    const float reach = shape.archGap > 0 ? shape.ArchRadius() : 0;
    if (shape.axles.x - reach <= shape.tail.corner ||
        shape.axles.y + reach >= shape.length - shape.nose.corner)
        wheels["axles"].Fail("an arch runs into a corner of the body");
    // Without the entry the optional stays empty, which tells a car with no tub from one whose tub
    // has zeros in it.
    if (file.Has("tub"))
        shape.tub = file["tub"].AsVec3();
    for (const Content& kit : file["kits"].Items())
        shape.kits.push_back(kit.String());
    return shape;
}

} // namespace bake
