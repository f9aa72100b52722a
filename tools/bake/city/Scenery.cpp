/*
 * Puts the hand-placed part of the plan into the city: entries are read, set on the floor or at a
 * height of their own, and handed to the City as meshes, props, map shapes and reserved ground.
 * PlaceScenery runs the kinds in a fixed order, which matters because a tree gives way to ground
 * that is already taken, while paths, landmarks and containers reserve theirs without asking.
 * SpotsOf turns an entry that repeats into its positions.
 */
#include "bake/city/Places.h"

#include "bake/city/Plants.h"

namespace bake {
namespace {

constexpr float kPathSpacing = 10;

void LayPath(City& city, const Content& path) {
    const float width = path["width"].Float();
    std::vector<Vec3> points;
    for (Vec2 point : RoundedPath(ReadPoints(path["through"]), kPathSpacing))
        points.push_back(city.OnFloor(point));
    const Polyline line(points);
    const bool paved = path["paved"].Or(false);
    city.AddPatch(Ribbon(line, width, path["colour"].Or(city.Colour("path"))),
                  paved ? Surface::Slabs : Surface::Grain);
    city.minimap.Stroke("path", points, width);
    if (path["furnished"].Or(false)) {
        // The verge lies 1.2 m beyond half the path's width. If it is 60 m long, a lantern stands
        // at 16 and a bench at 43, both turned to the left of the path's direction.
        const Polyline verge = line.Offset(width / 2 + 1.2f);
        int count = 0;
        for (float at = 16; at < verge.Length(); at += 27)
            city.AddProp(++count % 2 ? "lantern" : "bench", verge.PointAt(at),
                         YawOf(-RightOf(Flat(verge.DirectionAt(at)))));
    }
    // Reserves one plot for each piece of the rounded line, its length along the piece's yaw, so
    // that the reservation follows the bends.
    for (size_t i = 0; i + 1 < points.size() && path["reserved"].Or(true); ++i) {
        const Vec2 span = Flat(points[i + 1] - points[i]);
        city.Reserve({Flat(points[i]) + span / 2.0f, {width, glm::length(span)}, YawOf(span)});
    }
}

/// A line or a circle, painted on whatever lies there.
void PaintGround(City& city, const Content& paint) {

    for (Vec2 spot : SpotsOf(paint)) {
        const Vec3 start = city.OnFloor(spot) + kUp * kPatchLift;
        // Both shapes keep the floor height of the spot. The "line" is an offset, not an end
        // point: [5, 0] from [10, 20] ends at [15, 20].
        const Polyline line(
            paint.Has("circle")
                ? Ring(Moved(Ellipse(Vec2(paint["circle"].Float()), 28), spot), start.y)
                : std::vector{start, start + Lift(paint["line"].AsVec2())});
        city.AddMarking(line, paint["width"].Float(), paint["colour"].AsColor());
    }
}

void PlaceModel(City& city, const Content& entry) {
    const std::string name = entry["model"].String();
    const float yaw = entry["yaw"].Or(0.0f);
    const float scale = entry["scale"].Or(1.0f);
    const std::vector<Content> colours =
        entry.Has("colours") ? entry["colours"].Items() : std::vector<Content>();
    size_t count = 0;
    for (Vec2 spot : SpotsOf(entry)) {
        // Copies take the colours in turn, so three colours over five copies give 0, 1, 2, 0, 1.
        const Color tint = colours.empty() ? kWhite : colours[count++ % colours.size()].AsColor();
        const Vec3 position =
            entry["afloat"].Or(false) ? Lift(spot, kSeaLevel) : city.OnFloor(spot);
        city.Place(city.kit.Build(name, tint), position, yaw, scale);
        const Content description = city.kit.Description(name);
        const Plot plot{spot, description["plot"].Or(Vec2(2)) * scale, yaw};
        city.Reserve(plot);
        if (description.Has("map"))
            city.minimap.Fill(description["map"].String(), description["round"].Or(false)
                                                               ? Moved(Ellipse(plot.size, 20), spot)
                                                               : plot.Corners());
    }
}

/// A block of containers, piled to random heights.
void StackContainers(City& city, const Content& stack) {
    const Vec3 pitch(2.9f, 2.8f, 12.4f);
    const glm::ivec3 count = stack["count"].AsVec3();
    const Plot plot{stack["at"].AsVec2(), Flat(Vec3(count) * pitch), stack["yaw"].Or(0.0f)};
    // One base for the whole stack keeps its piles level with each other.
    const float base = stack.Has("height") ? stack["height"].Float() : city.OnFloor(plot.centre).y;
    for (int i = 0; i < count.x * count.z; ++i) {
        const Vec2 cell = Vec2(i % count.x, i / count.x) + 0.5f;
        // Cells count along x first, from a corner of the plot. In a stack of 4 by 2, cell 5 lies
        // at (1.5, 1.5) cells, which is (-1.45, 6.2) m from the centre before turning.
        const Vec2 spot = plot.ToPlan(cell * Flat(pitch) - plot.size / 2.0f);
        // The lower bound is half the levels rounded up: 2 for a stack of 3, and still 1 for a
        // stack of 1.
        const int levels = city.random.Range((count.y + 1) / 2, count.y + 1);
        Structure pile;
        for (int level = 0; level < levels; ++level) {
            const Color color = Pick(city.plan["docks"]["containerColours"], city.random).AsColor();
            pile.Append(city.kit.Build("container", color), At(kUp * pitch.y * float(level)));
        }
        pile.AddSolid(Rectangle(Flat(pitch)), pitch.y * levels);
        city.Place(pile, Lift(spot, base), plot.yaw);
    }
    city.Reserve(plot);
    city.minimap.Fill("building", plot.Corners());
}

} // namespace

std::vector<Vec2> SpotsOf(const Content& entry) {
    std::vector<Vec2> spots;
    // Three copies at [10, 0] with a step of [5, 0] stand at x = 10, 15 and 20. Without a step
    // they share one spot.
    for (int copy = 0; copy < entry["copies"].Or(1); ++copy)
        spots.push_back(entry["at"].AsVec2() + entry["step"].Or(Vec2()) * static_cast<float>(copy));
    return spots;
}

void PlaceScenery(City& city) {
    for (const Content& path : city.plan["paths"].Items())
        LayPath(city, path);
    for (const Content& paint : city.plan["paint"].Items())
        PaintGround(city, paint);
    for (const Content& entry : city.plan["props"].Items()) {
        for (Vec2 spot : SpotsOf(entry))
            city.AddProp(entry["model"].String(), city.OnFloor(spot), entry["yaw"].Or(0.0f));
    }
    for (const Content& entry : city.plan["trees"].Items()) {
        for (Vec2 spot : SpotsOf(entry))
            AddPlant(city, entry["species"].String(), city.OnFloor(spot));
    }
    for (const Content& entry : city.plan["landmarks"].Items())
        PlaceModel(city, entry);
    for (const Content& stack : city.plan["docks"]["containers"].Items())
        StackContainers(city, stack);
    // A square draws nothing and only holds its ground. Reserved before the trees, it would turn
    // away those planted on it.
    for (const Content& square : city.plan["squares"].Items())
        city.Reserve(Plot::Between(square));
}

} // namespace bake
