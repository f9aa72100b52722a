/*
 * Renders SVG drawings to PNG sprites, lists their sizes and borders in sprites.json, and copies
 * the fonts. All drawings are read, checked and recoloured first, so a bad one stops the bake
 * before any sprite is written. The finished list then feeds both the parallel rendering and the
 * JSON, which keeps the two in step.
 */
#include "bake/common/Baker.h"
#include "bake/common/Picture.h"

#include <fmt/format.h>

#include <sstream>

/// Bakes each drawing of content/ui into the sprite of the same name, and installs the fonts.
///
/// A drawing's width and height are its native size in canvas units. Its root element may carry
/// `data-border="left bottom right top"` for slicing, and `data-scale` for its pixels per unit. A
/// name that ends in "_COLOR" gives one sprite for each colour of palette.json.

namespace {

namespace fs = std::filesystem;

constexpr float kDefaultScale = 2;
// Without its underscore, which therefore stays in the sprite's name: Button_COLOR becomes
// Button_Red.
constexpr std::string_view kColorSuffix = "COLOR";

struct Drawing {
    std::string name;
    std::string svg;
    Vec2 size;
    Vec4 border;
    float scale = kDefaultScale;
};

/// The value of an attribute of the root element; empty when there is none.
std::istringstream RootAttribute(const std::string& svg, const std::string& name) {
    const size_t root = svg.find("<svg");
    // The leading space keeps `width` from matching inside `stroke-width`. Only double quotes are
    // understood.
    const size_t found = svg.find(" " + name + "=\"", root);
    // Also true when nothing was found, as npos is the largest size_t; an attribute of a later
    // element lies past the first '>'.
    if (found >= svg.find('>', root))
        return {};
    const size_t start = svg.find('"', found) + 1;
    return std::istringstream(svg.substr(start, svg.find('"', start) - start));
}

Drawing ReadDrawing(const fs::path& file) {
    Drawing drawing{file.stem().string(), ReadFile(file)};
    RootAttribute(drawing.svg, "width") >> drawing.size.x;
    RootAttribute(drawing.svg, "height") >> drawing.size.y;
    // A missing attribute gives an empty stream, which leaves the target as it was: here the
    // default of 2, for the border 0. Text that is no number stores 0, which the check below turns
    // away.
    RootAttribute(drawing.svg, "data-scale") >> drawing.scale;
    Vec4& border = drawing.border;
    RootAttribute(drawing.svg, "data-border") >> border.x >> border.y >> border.z >> border.w;
    if (drawing.size.x <= 0 || drawing.size.y <= 0 || drawing.scale <= 0)
        throw ContentError(file.string() + ": the width, height and data-scale must be above 0");
    return drawing;
}

Drawing Recolored(Drawing drawing, const std::string& colorName, const Content& from,
                  const Content& to) {
    // The caller has checked that the name ends in the suffix, so rfind cannot fail and finds that
    // last one.
    drawing.name.replace(drawing.name.rfind(kColorSuffix), kColorSuffix.size(), colorName);
    const std::vector<Content> oldColors = from.Items();
    const std::vector<Content> newColors = to.Items();
    if (newColors.size() != oldColors.size())
        to.Fail("needs as many colours as drawnIn");
    for (size_t i = 0; i < oldColors.size(); ++i) {
        const std::string old = oldColors[i].String();
        // Compares plain text, so a colour in the drawing must be spelt as in `drawnIn`, down to
        // the case of its letters.
        for (size_t at = 0; (at = drawing.svg.find(old, at)) != std::string::npos; ++at)
            drawing.svg.replace(at, old.size(), newColors[i].String());
    }
    return drawing;
}

std::vector<Drawing> ReadDrawings(const fs::path& folder) {
    const Content palette = Content::Read(folder / "palette.json");
    std::vector<Drawing> drawings;
    for (const fs::path& file : bake::ListFiles(folder, ".svg")) {
        const Drawing drawing = ReadDrawing(file);
        if (!drawing.name.ends_with(kColorSuffix))
            drawings.push_back(drawing);
        else
            for (const auto& [name, colors] : palette["colors"].Members())
                drawings.push_back(Recolored(drawing, name, palette["drawnIn"], colors));
    }
    return drawings;
}

void BakeSprites(const bake::Folders& folders) {
    const std::vector<Drawing> drawings = ReadDrawings(folders.content / "ui");
    bake::InParallel(drawings.size(), [&](size_t i) {
        // Rounded up so that a part of a pixel is not cut off: 10.3 units at scale 2 make 21
        // pixels. ReadDrawing's check makes this at least 1.
        const glm::ivec2 pixels(glm::ceil(drawings[i].size * drawings[i].scale));
        bake::Picture picture = bake::Picture::FromSvg(drawings[i].svg, pixels.x, pixels.y);
        picture.BleedEdges();
        picture.WritePng(folders.assets / "ui" / (drawings[i].name + ".png"));
    });

    // Built after the parallel part, so the order is that of the drawings and not of whichever
    // finished first. Sizes stay in canvas units, without the scale.
    std::vector<std::string> entries;
    for (const auto& [name, svg, size, border, scale] : drawings)
        entries.push_back(fmt::format(
            R"("ui/{}": {{"size": [{}, {}], "borderMin": [{}, {}], "borderMax": [{}, {}]}})", name,
            size.x, size.y, border.x, border.y, border.z, border.w));
    bake::WriteFile(folders.assets / "ui/sprites.json",
                    fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n")));
}

void InstallFonts(const bake::Folders& folders) {
    // The path in fonts.json is used as it stands, not joined to the content folder.
    for (const auto& [name, file] : Content::Read(folders.content / "ui/fonts.json").Members())
        bake::WriteFile(folders.assets / "fonts" / (name + ".ttf"), ReadFile(file.String()));
}

} // namespace

int main(int argc, char** argv) {
    return bake::Run(argc, argv, [](const bake::Folders& folders) {
        BakeSprites(folders);
        InstallFonts(folders);
    });
}
