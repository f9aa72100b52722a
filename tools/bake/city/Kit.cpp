/*
 * Builds structures from the part lists in the model files. Build walks a model's parts, places
 * their copies and appends them; Part either fetches another model through Build or makes a mesh
 * with Shape and files it under a layer. Shape picks the textured or the plain way of making the
 * mesh. As Build and Part call each other, a model must not contain itself, directly or through
 * others.
 */
#include "bake/city/Kit.h"

#include "bake/common/Baker.h"
#include "bake/common/Shapes.h"

namespace bake {
namespace {

/// Nobody sees the underside of a box that stands on the ground.
Mesh StandingBox(Vec3 size, bool grounded, Color color) {
    if (!grounded)
        return Box(size, color).Move(kUp * size.y / 2.0f);
    const Outline base = Rectangle(Flat(size));
    return Skirt(base, 0, base, size.y, color).Append(FlatRoof(base, size.y, color));
}

/// Open at its ends, which lie inside whatever it joins.
Mesh Bar(const Content& part, Color color) {
    const std::vector<Content> joints = part["bar"].Items();
    const Outline section = Rectangle(Vec2(part["thick"].Float()));
    Mesh mesh;
    // Written as i + 1 so that an empty list doesn't wrap round; fewer than two joints give an
    // empty mesh. Neighbouring joints must differ, as their span sets the direction.
    for (size_t i = 0; i + 1 < joints.size(); ++i) {
        const Vec3 span = joints[i + 1].AsVec3() - joints[i].AsVec3();
        // The skirt rises along +Y. The quarter turn about X lays it along +Z, which LookRotation
        // then points down the span.
        mesh.Append(Skirt(section, 0, section, glm::length(span), color),
                    At(joints[i].AsVec3(), LookRotation(span) * FromEuler({90, 0, 0})));
    }
    return mesh;
}

Mesh PlainShape(const Content& part, Color color) {
    // The first key found decides the shape. A box with no `at`, or one not above 0, counts as
    // standing on the ground.
    if (part.Has("box"))
        return StandingBox(part["box"].AsVec3(), part["at"].Or(Vec3()).y <= 0, color);
    if (part.Has("lathe"))
        return Lathe(ReadPoints(part["lathe"]), part["sides"].Or(8), color,
                     part["crease"].Or(25.f));
    if (part.Has("bar"))
        return Bar(part, color);
    if (part.Has("prism"))
        return Extrude(ReadPoints(part["prism"]), part["height"].Float(), color);
    if (part.Has("profile"))
        return ExtrudeSideways(ReadPoints(part["profile"]), part["width"].Float(), color);
    part.Fail("has no shape");
}

/// Lays a tile over the mesh from above.
Mesh Draped(Mesh mesh, const Tile& tile) {
    // The tile is stretched over the plan of the bounds, so the mesh needs some extent in both X
    // and Z. Vertices above one another get the same texture coordinates.
    const Bounds bounds = mesh.GetBounds();
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = glm::mix(tile.uv.topLeft, tile.uv.bottomRight,
                             Flat(vertex.position - bounds.min) / Flat(bounds.Size()));
    return mesh;
}

Mesh& LayerOf(Structure& structure, const Content& part) {
    const std::map<std::string, Mesh*> layers{{"shell", &structure.shell},
                                              {"detail", &structure.detail},
                                              {"distant", &structure.distant},
                                              {"solid", &structure.solid},
                                              {"terrain", &structure.terrain}};
    const auto found = layers.find(part["layer"].Or("shell"));
    if (found == layers.end())
        part["layer"].Fail("is not a layer");
    return *found->second;
}

/// Where one of a part's copies goes, relative to the first.
Mat4 CopyTransform(const Content& part, float copy) {
    const Vec3 pivot = part["pivot"].Or(Vec3());
    // Spins about the pivot, then moves on by the step. Copy 0 stays put; a spin of 90 about Y
    // with four copies gives 0, 90, 180 and 270 degrees.
    return At(pivot + part["step"].Or(Vec3()) * copy, part["spin"].Or(Vec3()) * copy) * At(-pivot);
}

} // namespace

// The atlas is kept by reference and must outlive the kit. Files share one set of names, and a
// name that comes up again replaces the earlier model.
Kit::Kit(const std::filesystem::path& folder, const Atlas& atlas) : m_atlas(atlas) {
    for (const std::filesystem::path& file : ListFiles(folder, ".json")) {
        for (const auto& [name, model] : Content::Read(file).Members())
            m_models[name] = model;
    }
}

const Content& Kit::Description(const std::string& name) const {
    const auto found = m_models.find(name);
    if (found == m_models.end())
        throw ContentError("city/models: there is no model named " + name);
    return found->second;
}

Structure Kit::Build(const std::string& name, Color tint) const {
    Structure whole;
    for (const Content& part : Description(name)["parts"].Items()) {
        const std::vector<Content> colours =
            part.Has("colours") ? part["colours"].Items() : std::vector{part["colour"]};
        const Mat4 first =
            At(part["at"].Or(Vec3()), part["turn"].Or(Vec3()), part["scale"].Or(Vec3(1)));
        for (int copy = 0; copy < part["copies"].Or(1); ++copy) {
            // Colours repeat over the copies: two colours on five copies go 0, 1, 0, 1, 0.
            // `colours`, when given, needs at least one entry.
            const Structure piece = Part(part, colours.at(copy % colours.size()).Or(tint));
            Mat4 place = CopyTransform(part, static_cast<float>(copy)) * first;
            // Keeps just the position, dropping turn, scale and spin, so copies set in a ring all
            // face the same way.
            if (part["upright"].Or(false))
                place = At(Vec3(place[3]));
            whole.Append(piece, place);
            // Mirrored after placing, so the twin lies across the model's own X = 0, not the
            // part's.
            if (part["mirror"].Or(false))
                whole.Append(piece, At(Vec3(), Vec3(), {-1, 1, 1}) * place);
        }
    }
    return whole;
}

Structure Kit::Part(const Content& part, Color color) const {
    // The inner model sorts its own parts into layers, so `layer`, `solid` and `canopy` have no
    // effect on a part that names a model.
    if (part.Has("model"))
        return Build(part["model"].String(), color);
    Structure piece;
    LayerOf(piece, part) = Shape(part, color);
    if (part["solid"].Or(false))
        piece.solid = LayerOf(piece, part);
    if (part["canopy"].Or(false))
        piece.canopy = LayerOf(piece, part);
    return piece;
}

Mesh Kit::Shape(const Content& part, Color color) const {
    // A panel is looked for further down, so one without a tile fails in PlainShape unless it has
    // another shape.
    if (!part.Has("tile"))
        return Plain(PlainShape(part, color));
    const Tile& tile = m_atlas[part["tile"].String()];
    if (part.Has("panel"))
        return Panel(part["panel"].AsVec2(), tile, color);
    if (!part.Has("box"))
        return Draped(PlainShape(part, color), tile);
    const Vec3 size = part["box"].AsVec3();
    const Outline base =
        part.Has("sides") ? Ellipse(Flat(size), part["sides"].Int()) : Rectangle(Flat(size));
    // The tile goes on the sides; the top is plain and a little darker. With `sides` the box
    // becomes a column with an elliptical base.
    return Walls(base, 0, size.y, tile, color).Append(FlatRoof(base, size.y, Shade(color, 0.85f)));
}

} // namespace bake
