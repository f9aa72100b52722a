/// Bakes what lies about the city to be collected, one mesh for each kind and each letter, and the
/// shaft of light that marks them.

#include "bake/common/Baker.h"
#include "bake/common/Model.h"
#include "bake/common/Shapes.h"
#include "bake/pickups/Stroke.h"

#include <regex>

namespace {

using bake::Mesh;

Mesh ShapeOf(const Content& part) {
    const Color color = part["colour"].AsColor();
    if (part.Has("stroke"))
        return bake::Stroke(part["stroke"].String(), part["thick"].Float(), color);
    std::vector<Vec2> profile;
    for (const Content& point : part["lathe"].Items())
        profile.push_back(point.AsVec2());
    Mesh mesh = bake::Lathe(profile, part["sides"].Int(), color);
    return part["faceted"].Or(false) ? mesh.ShadeFlat() : mesh;
}

/// A part is a shape, or another of the `models`.
Mesh Assemble(const Content& models, const std::string& name) {
    Mesh mesh;
    for (const Content& part : models[name].Items()) {
        Mesh piece = part.Has("model") ? Assemble(models, part["model"].String()) : ShapeOf(part);
        if (part.Has("colour"))
            piece.Paint(part["colour"].AsColor());
        piece.Transform(
            bake::At(part["at"].Or(Vec3(0)), part["turn"].Or(Vec3(0)), part["scale"].Or(Vec3(1))));
        for (int copy = 0; copy < part["copies"].Or(1); ++copy)
            mesh.Append(piece, bake::At(part["step"].Or(Vec3(0)) * static_cast<float>(copy)));
    }
    return mesh;
}

/// The letters of the word bar, so that the two always match: a bright bar in a dark outline.
Mesh Letter(const std::filesystem::path& drawing, const Content& style) {
    const std::string svg = ReadFile(drawing);
    std::smatch path;
    if (!std::regex_search(svg, path, std::regex(" d=\"([^\"]+)\"")))
        throw ContentError(drawing.string() + ": there is no path");
    Mesh mesh = bake::Stroke(path[1], style["thick"].Float(), style["colour"].AsColor());
    mesh.Append(bake::Stroke(path[1], style["outlineThick"].Float(), style["outline"].AsColor()),
                bake::At({}, Vec3(0), {1, 1, 0.25f}));
    mesh.Move(-mesh.GetBounds().Centre());
    return mesh.Transform(bake::At({}, Vec3(0), Vec3(style["scale"].Float())));
}

/// One metre in radius and in height, and fainter toward its top. It faces inwards, so that only
/// its far wall is drawn and the pickup inside keeps its own colours.
Mesh LightShaft() {
    Mesh mesh = bake::Lathe({{1, 0}, {1, 0.4f}, {1, 1}}, 14);
    for (bake::Vertex& vertex : mesh.vertices)
        vertex.color.a = std::pow(1 - vertex.position.y, 1.5f);
    return mesh.Flip();
}

void BakePickups(const bake::Folders& folders) {
    const Content plan = Content::Read(folders.content / "pickups/models.json");
    bake::Model model;
    // One material each, as a pickup turns pale through its first material's colour.
    const int shiny = model.AddMaterial(
        {.name = "pickup", .emissive = plan["glow"].AsColor(), .gloss = plan["gloss"].Float()});
    const int light = model.AddMaterial(
        {.name = "light", .alpha = bake::Alpha::Blend, .extras = {{"unlit", true}}});

    for (const Content& name : plan["baked"].Items())
        model.AddNode({.name = name.String()}, Assemble(plan["models"], name.String()), shiny);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::string name = std::string("letter_") + letter;
        model.AddNode({.name = name},
                      Letter(folders.content / "ui" / (name + ".svg"), plan["letters"]), shiny);
    }
    model.AddNode({.name = "shaft"}, LightShaft(), light);
    model.Write(folders.assets / "pickups/pickups.glb");
}

} // namespace

int main(int argc, char** argv) {
    return bake::Run(argc, argv, BakePickups);
}
