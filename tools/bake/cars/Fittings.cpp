/*
 * Adds the bolt-on parts of a kit to the coachwork. AddFitting finds the mount, which gives a
 * place, a half width and a panel; ReadSolid makes the mesh around the origin; and the mesh is
 * then turned, placed and added to that panel, mirrored if it is a pair. Exhaust outlets and
 * beacons are also recorded in the coachwork for the model's nodes.
 */
#include "bake/cars/Fittings.h"

#include "bake/common/Shapes.h"

namespace bake {
namespace {

/// A place on the centre line, the half width of the car there, and the panel that carries it.
struct Mount {
    Vec3 place; ///< The half width is in x.
    Panel* panel;

    /// From a kit's offset, whose x is a share of the half width and whose y and z are metres.
    Vec3 Locate(Vec3 offset) const {
        // With a half width of 0.9, an offset of 0.8 in x lands at 0.72, so one kit fits cars of
        // different widths.
        return {offset.x * place.x, place.y + offset.y, place.z + offset.z};
    }
};

Mount FindMount(const Content& name, const BodySurface& surface, const Cabin& cabin,
                Coachwork& car) {
    const CarShape& shape = surface.Shape();
    const CabinShape& top = shape.cabin;
    const auto low = [&](float z) {
        return Vec3(shape.halfWidth * shape.plan(z), surface.Bottom(z), z);
    };
    const auto high = [&](float z) {
        const Vec3 point = surface.Bend({0, surface.TopAt(0, z), z});
        return Vec3(shape.halfWidth * shape.plan(z), point.y, point.z);
    };
    // The whole table is worked out for a single lookup. The valance and underTail mounts share a
    // place but not a panel: what hangs on the first goes with the rear bumper, on the second it
    // stays with the body.
    const std::map<std::string, Mount> mounts{
        {"chin", {low(shape.length), &car.frontBumper}},
        {"nose", {high(shape.length), &car.body}},
        {"bonnet", {high(glm::mix(top.base.y, shape.length, 0.4f)), &car.bonnet}},
        {"mirror", {cabin.MirrorMount(), &car.body}},
        {"roofFront", {cabin.RoofAt(top.top.y), &car.body}},
        {"roof", {cabin.RoofAt((top.top.x + top.top.y) / 2), &car.body}},
        {"roofRear", {cabin.RoofAt(top.top.x), &car.body}},
        {"backlight", {cabin.RoofAt((top.base.x + top.top.x) / 2), &car.body}},
        {"deck", {high(top.base.x), &car.body}},
        {"tail", {high(0.1f), &car.body}},
        {"valance", {low(0), &car.rearBumper}},
        {"underTail", {low(0), &car.body}},
        {"sill", {low((shape.axles.x + shape.axles.y) / 2), &car.body}}};
    const auto mount = mounts.find(name.String());
    if (mount == mounts.end())
        name.Fail("is not a mount");
    return mount->second;
}

/// A side view swept across the car, with its tips set off by `tips` (z, y).
Mesh Blade(std::vector<Vec2> profile, float halfSpan, Vec2 tips, int segments) {
    const Vec2 first = profile.at(1) - profile[0];
    const Vec2 second = profile.at(2) - profile[1];
    // The sign of the first corner tells which way the outline runs, and one direction is reversed
    // so that the loft faces the same way for both. The profile therefore needs three points or
    // more, and its first corner must not be a dent.
    if (first.x * second.y > first.y * second.x)
        std::ranges::reverse(profile);
    std::vector<std::vector<Vec3>> sections;
    for (int step = 0; step <= segments; ++step) {
        const float across = 2.0f * step / segments - 1;
        std::vector<Vec3>& section = sections.emplace_back();
        for (Vec2 point : profile) {
            // The square leaves the middle alone and bends the ends smoothly: a tip offset of 0.08
            // is 0.02 halfway out.
            point += tips * across * across;
            section.emplace_back(across * halfSpan, point.y, point.x);
        }
    }
    return Loft(sections);
}

/// Along z, centred on the origin.
Mesh Drum(Vec2 size, int sides) {
    return Cylinder(size.x, size.y, sides).Transform(At({0, 0, -size.y / 2}, Vec3(90, 0, 0)));
}

/// An open pipe that points backwards, and the dark inside of it.
std::pair<Mesh, Mesh> Pipe(float radius, int sides) {
    // The turn takes the lathe's axis to -z. The open end is then at the origin, with 0.3 m of
    // pipe running forwards from it and a shallow cone closing the bore 3 cm inside.
    const Mat4 backwards = At({}, Vec3(-90, 0, 0));
    const float bore = radius * 0.76f;
    return {Lathe({{radius, -0.3f}, {radius, 0}, {bore, 0}}, sides).Transform(backwards),
            Lathe({{bore, 0}, {0, -0.03f}}, sides).Transform(backwards)};
}

/// Around the origin, apart from a tube, whose path already holds its place.
Mesh ReadSolid(const Content& fitting, const Mount& mount, Detail detail) {
    const bool fine = detail == Detail::Fine;
    // The first key found decides the solid, and a fitting with none of the others is read as a
    // tube.
    if (fitting.Has("box")) {
        const Vec3 size = fitting["box"].AsVec3();
        return fine && fitting.Has("bevel")
                   ? BevelledBox(size, fitting["bevel"].Float()).ShadeSmooth(50)
                   : Box(size);
    }
    if (fitting.Has("drum"))
        return Drum(fitting["drum"].AsVec2(), fine && fitting["drum"].AsVec2().x > 0.12f ? 14 : 8);
    if (fitting.Has("fin"))
        return ExtrudeSideways(ReadPoints(fitting["fin"]), fitting["thickness"].Or(0.025f));
    // The span is a share of the half width, measured from the centre to one tip. A straight blade
    // needs a single segment, while tips need more to show their curve.
    if (fitting.Has("blade"))
        return Blade(ReadPoints(fitting["blade"]), fitting["span"].Float() * mount.place.x,
                     fitting["tips"].Or(Vec2(0)),
                     !fitting.Has("tips") ? 1
                     : fine               ? 6
                                          : 2);
    std::vector<Vec3> path;
    for (const Content& point : fitting["tube"].Items())
        path.push_back(point.AsVec3() * Vec3(mount.place.x, 1, 1));
    return Tube(path, fitting["radius"].Or(0.025f), fine ? 5 : 3);
}

} // namespace

void AddFitting(const Content& fitting, const BodySurface& surface, const Cabin& cabin,
                const Finishes& finishes, Detail detail, Coachwork& car) {
    const Mount mount = FindMount(fitting["mount"], surface, cabin, car);
    const Finish finish = finishes[fitting["finish"].String()];
    Vec3 offset = fitting["at"].Or(Vec3(0));
    for (int copy = 0; copy < fitting["copies"].Or(1); ++copy) {
        const Vec3 place = mount.Locate(offset);
        // Worked out again for each copy: a row that starts on the centre line and steps outwards
        // has a single first copy and pairs after it.
        const bool pair = fitting["pair"].Or(offset.x != 0);
        const auto add = [&](Mesh mesh, const Finish& with) {
            // The mesh has to stand in its place on the car before the surface maps it, and the
            // mirror image is made from the mapped result.
            mesh.Transform(At(place, fitting["turn"].Or(Vec3(0))));
            surface.MapFromAbove(mesh);
            pair ? mount.panel->AddPair(mesh, with) : mount.panel->Add(mesh, with);
        };
        if (fitting.Has("exhaust")) {
            const auto [pipe, bore] =
                Pipe(fitting["exhaust"].Float(), detail == Detail::Fine ? 8 : 4);
            add(pipe, finish);
            add(bore, finishes["void"]);
            // Two paired copies give the outlets left, right, left, right when the offsets are
            // positive in x.
            car.exhausts.push_back(place);
            if (pair)
                car.exhausts.push_back(place * Vec3(-1, 1, 1));
        } else {
            add(ReadSolid(fitting, mount, detail), finish);
        }
        if (finish.kind == Finish::Kind::Beacon)
            car.beacons.push_back({.position = place, .color = finish.color});
        // The first copy stands at the plain offset. The step is in the same units, so its x is
        // again a share of the half width.
        offset += fitting["step"].Or(Vec3(0));
    }
}

} // namespace bake
