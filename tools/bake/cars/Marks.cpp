/*
 * Cuts flat outlines out of the car's own skin and lifts the pieces off it, so that a mark bends
 * with the body. AddMark picks a view, which turns kit positions into metres on a plane, and reads
 * the outline in that plane. Lay then has Project clip the skin triangles that face the view, one
 * outline edge at a time. Clipping keeps what lies left of an edge, so outlines have to be convex
 * and anticlockwise once ReadOutline has returned them.
 */
#include "bake/cars/Marks.h"

namespace bake {
namespace {

using Outline = std::vector<Vec2>;

/// Metres between stacked marks. Traffic is seen from further off, where depth is less exact.
constexpr float kFineLayerGap = 0.004f;
constexpr float kCoarseLayerGap = 0.008f;

/// A way of looking at the car, and the frame in which a kit gives positions for it.
struct View {
    Vec3 towardsEye;
    Vec3 right;
    Vec3 up;
    Vec2 origin;
    // Metres to one kit unit along each axis. A negative part flips that axis, as y does for the
    // nose.
    Vec2 unit;
    Vec2 zRange{-1, 100}; ///< Only this stretch of the car is marked.
    bool onCabin = false;
    float coreHeight = 0; ///< Of a line along the inside of the body.

    Vec2 Flatten(Vec3 point) const { return {glm::dot(point, right), glm::dot(point, up)}; }

    /// Unlike a normal it has no jump at a crease, where a lifted mark would tear.
    Vec3 Outwards(Vec3 point) const {
        // The radial part weighs 0.7 against 1 for the view direction, so the sum cannot shrink to
        // zero even where the two are opposed.
        return glm::normalize(towardsEye +
                              0.7f * NormalizeOr({point.x, point.y - coreHeight, 0}, {}));
    }
};

View ReadView(const Content& name, const BodySurface& surface) {
    const CarShape& shape = surface.Shape();
    const Vec3 out(1, 0, 0);
    // Across an end, x = 1 is the half width of the body at that z, and y runs from its bottom at
    // 0 to the belt at 1. Right stays +X at both ends, so a positive x means the same side of the
    // car in either view.
    const auto end = [&](float z, Vec3 facing, Vec2 range) {
        const float bottom = surface.Bottom(z);
        const Vec2 unit(shape.halfWidth * shape.plan(z), shape.belt(z) - bottom);
        return View{facing, out, kUp, {0, bottom}, unit, range};
    };
    const auto above = [&](float from, float to, bool onCabin) {
        return View{kUp,       out,    kForward, {0, from}, {shape.halfWidth, to - from},
                    {-1, 100}, onCabin};
    };
    const std::string view = name.String();
    if (view == "front")
        return end(shape.length, kForward, {shape.axles.y, 100});
    if (view == "rear")
        return end(0, -kForward, {-1, shape.axles.x - shape.wheelRadius});
    // Here `to - from` is -1, so y counts metres backwards from the front end: 0.3 lies 0.3 m
    // behind it.
    if (view == "nose")
        return above(shape.length, shape.length - 1, false);
    if (view == "bonnet")
        return above(shape.cabin.base.y, shape.length, false);
    if (view == "roof")
        return above(shape.cabin.top.x, shape.cabin.top.y, true);
    if (view != "side")
        name.Fail("is not a view");
    // From the side, x runs from the front edge of the rear wheel arch at 0 to the rear edge of
    // the front arch at 1.
    const Vec2 origin(shape.axles.x + shape.ArchRadius(), shape.floor);
    const Vec2 far(shape.axles.y - shape.ArchRadius(), shape.belt(shape.length / 2));
    return {out, kForward, kUp, origin, far - origin};
}

/// In metres, anticlockwise.
Outline ReadOutline(const Content& mark, const View& view, Detail detail) {
    Outline outline;
    if (mark.Has("disc")) {
        // The centre is in kit units but the radius in metres, so a disc stays round where the two
        // axes have different units.
        const Vec3 disc = mark["disc"].AsVec3();
        const int sides = detail == Detail::Fine && disc.z > 0.045f ? 12 : 6;
        for (int side = 0; side < sides; ++side) {
            const float angle = glm::two_pi<float>() * side / sides;
            const Vec2 radius = disc.z * mark["stretch"].Or(Vec2(1));
            outline.push_back(view.origin + Vec2(disc) * view.unit +
                              Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
        return outline;
    }
    outline = ReadPoints(mark["points"]);
    if (outline.size() == 2)
        outline = {
            outline[0], {outline[1].x, outline[0].y}, outline[1], {outline[0].x, outline[1].y}};
    if (outline.size() < 3)
        mark["points"].Fail("needs two corners of a rectangle, or a convex outline");
    for (Vec2& point : outline)
        point = view.origin + point * view.unit;
    // Tested after scaling, because a negative unit mirrors the outline. A negative cross product
    // means a clockwise turn, and in a convex outline the other corners turn the same way.
    const Vec2 first = outline[1] - outline[0];
    const Vec2 second = outline[2] - outline[1];
    if (first.x * second.y < first.y * second.x)
        std::ranges::reverse(outline);
    return outline;
}

// The normal to the left of an edge, which points inside an anticlockwise outline: from (0, 0) to
// (1, 0) it gives (0, 1). The two points must differ.
Vec2 Inwards(Vec2 from, Vec2 to) {
    return glm::normalize(Vec2(from.y - to.y, to.x - from.x));
}

Outline Grown(const Outline& outline, float margin) {
    Outline grown;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = Inwards(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
        const Vec2 b = Inwards(outline[i], outline[(i + 1) % outline.size()]);
        grown.push_back(outline[i] - (a + b) * margin / std::max(1 + glm::dot(a, b), 0.3f));
    }
    return grown;
}

/// The part of a convex face that lies to the left of a line.
std::vector<Vertex> Clip(const std::vector<Vertex>& face, const View& view, Vec2 from, Vec2 to) {
    const auto depth = [&](const Vertex& vertex) {
        return glm::dot(view.Flatten(vertex.position) - from, Inwards(from, to));
    };
    std::vector<Vertex> kept;
    for (size_t i = 0; i < face.size(); ++i) {
        const Vertex& a = face[i];
        const Vertex& b = face[(i + 1) % face.size()];
        if (depth(a) >= 0)
            kept.push_back(a);
        // A corner exactly on the line gives a product of 0, so it is kept once with no extra
        // crossing. Otherwise the cut sits where the depth reaches 0: depths of 0.03 and -0.01 put
        // it 0.75 of the way to b.
        if (depth(a) * depth(b) < 0)
            kept.push_back(Mix(a, b, depth(a) / (depth(a) - depth(b))));
    }
    return kept;
}

/// The part of a skin that shows through an outline, lifted off it.
Mesh Project(const Mesh& skin, const View& view, const Outline& outline, float lift) {
    Mesh patch;
    for (size_t i = 0; i < skin.indices.size(); i += 3) {
        std::vector<Vertex> face;
        for (size_t corner = i; corner < i + 3; ++corner)
            face.push_back(skin.vertices[skin.indices[corner]]);
        const Vec3 a = face[0].position;
        const Vec3 normal = glm::normalize(glm::cross(face[1].position - a, face[2].position - a));
        // Drops triangles turned more than about 81 degrees from the view, over which the outline
        // would smear. The range is tested on the first corner alone, so a triangle is taken or
        // left whole.
        if (glm::dot(normal, view.towardsEye) < 0.16f || a.z < view.zRange.x || a.z > view.zRange.y)
            continue;
        for (size_t edge = 0; edge < outline.size() && !face.empty(); ++edge)
            face = Clip(face, view, outline[edge], outline[(edge + 1) % outline.size()]);
        // Lifting has to follow clipping: Outwards also moves points sideways, which would shift
        // them against the outline.
        for (Vertex& vertex : face)
            vertex.position += view.Outwards(vertex.position) * lift;
        // A triangle cut by straight lines stays convex, so a fan from its first corner fills it.
        // Fewer than three corners add nothing.
        for (size_t corner = 2; corner < face.size(); ++corner)
            patch.Triangle(face[0], face[corner - 1], face[corner]);
    }
    return patch;
}

void Lay(const View& view, const Outline& outline, float lift, const Finish& finish,
         Coachwork& car) {
    if (view.onCabin) {
        car.body.AddPair(Project(car.cabinSkin, view, outline, lift), finish);
        return;
    }
    // Each panel's skin is clipped separately and the piece stays with that panel, so a mark
    // across a joint is divided between its panels.
    for (Panel* panel : car.Panels())
        panel->AddPair(Project(panel->skin, view, outline, lift), finish);
    if (finish.kind != Finish::Kind::BrakeLamp)
        return;
    // The lit copy lies 2 mm above the lamp in a mesh of its own. A patch that misses the body
    // adds no glow, as it has no bounds to place one by.
    const Mesh lit = Project(car.body.skin, view, outline, lift + kFineLayerGap / 2);
    car.brakeLamps.AppendPair(lit);
    if (!lit.Empty())
        car.brakeGlows.push_back({Vec2(lit.GetBounds().Centre()), lit.GetBounds().min.z});
}

} // namespace

void AddMark(const Content& mark, const BodySurface& surface, const Finishes& finishes,
             Detail detail, Coachwork& car) {
    View view = ReadView(mark["on"], surface);
    view.coreHeight = surface.Shape().floor;
    const float gap = detail == Detail::Fine ? kFineLayerGap : kCoarseLayerGap;
    // Counting from 2 leaves room for a border one gap lower: in fine detail layer 0 lies at 8 mm
    // and its border at 4 mm, still clear of the skin. The border of layer 1 is level with the
    // marks of layer 0.
    const float lift = gap * (2 + mark["layer"].Or(0));
    Outline outline = ReadOutline(mark, view, detail);
    for (int copy = 0; copy < mark["copies"].Or(1); ++copy) {
        if (mark.Has("border") && detail == Detail::Fine)
            Lay(view, Grown(outline, 0.016f), lift - gap, finishes[mark["border"].String()], car);
        // The outline is already in metres, so the step to the next copy has to be scaled by the
        // unit as well.
        Lay(view, outline, lift, finishes[mark["finish"].String()], car);
        for (Vec2& point : outline)
            point += mark["step"].Or(Vec2(0)) * view.unit;
    }
}

} // namespace bake
