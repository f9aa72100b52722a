/*
 * Collects map shapes as SVG text per layer and turns them into a picture at the end. Fill and
 * Stroke may be called in any order, since Write takes the layers in the order of the style;
 * within a layer, later shapes lie on top.
 */
#include "bake/city/Minimap.h"

#include "bake/common/Baker.h"
#include "bake/common/Picture.h"

#include <fmt/format.h>

namespace bake {
namespace {

std::string PointList(const std::vector<Vec2>& points) {
    std::string list;
    for (Vec2 point : points)
        list += fmt::format("{:.1f},{:.1f} ", point.x, point.y);
    return list;
}

} // namespace

void Minimap::Fill(const std::string& layer, const Outline& outline) {
    // A layer that the style doesn't list is collected here but left out by Write.
    m_svgByLayer[layer] +=
        fmt::format(R"(<polygon stroke="none" points="{}"/>)", PointList(outline));
}

void Minimap::Stroke(const std::string& layer, const std::vector<Vec3>& points, float width) {
    std::vector<Vec2> flat;
    std::ranges::transform(points, std::back_inserter(flat), Flat);
    m_svgByLayer[layer] += fmt::format(R"(<polyline fill="none" stroke-width="{}" points="{}"/>)",
                                       width, PointList(flat));
}

void Minimap::Write(const std::filesystem::path& folder) const {
    const Plot bounds = Plot::Between(m_style["bounds"]);
    const Vec2 min = bounds.centre - bounds.size / 2.0f;
    const Vec2 max = min + bounds.size;
    // The view box is in world units, so points go in unconverted, and `pixels` sets the
    // resolution separately.
    std::string svg = fmt::format(R"(<svg width="{0}" height="{1}" viewBox="{2} {3} {0} {1}">)",
                                  bounds.size.x, bounds.size.y, min.x, min.y);
    for (const Content& layer : m_style["layers"].Items()) {
        const auto shapes = m_svgByLayer.find(layer["name"].String());
        // The group sets both fill and stroke; the shapes switch off the one they don't want.
        if (shapes != m_svgByLayer.end())
            svg += fmt::format(R"(<g fill="{0}" stroke="{0}" stroke-linejoin="round" )"
                               R"(stroke-linecap="round">{1}</g>)",
                               layer["colour"].String(), shapes->second);
    }
    const Picture drawing = Picture::FromSvg(svg + "</svg>", m_style["pixels"].Int());
    Picture picture(drawing.Width(), drawing.Height(), m_style["sea"].AsColor());
    picture.Draw(drawing, 0, 0);
    picture.WritePng(folder / "minimap.png");
    // Z grows downwards, so the bottom takes max.y: bounds of 100 by 80 round the origin give
    // [-50,40] and [50,-40].
    WriteFile(folder / "minimap.json", fmt::format(R"({{"bottomLeft":[{},{}],"topRight":[{},{}]}})",
                                                   min.x, max.y, max.x, min.y));
}

} // namespace bake
