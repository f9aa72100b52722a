#pragma once

#include "bake/city/Outline.h"

#include <map>

namespace bake {

/// The stylised map of the island, seen from above with +X to the right and +Z down.
class Minimap {
public:
    /// `style` gives the bounds, and the layers with their colours from the bottom up.
    explicit Minimap(const Content& style) : m_style(style) {}

    void Fill(const std::string& layer, const Outline& outline);
    void Stroke(const std::string& layer, const std::vector<Vec3>& points, float width);

    /// Writes minimap.png, and minimap.json with the world (x, z) of its corners.
    void Write(const std::filesystem::path& folder) const;

private:
    Content m_style;
    std::map<std::string, std::string> m_svgByLayer;
};

} // namespace bake
