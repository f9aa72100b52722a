#pragma once

#include "platform/core/Math.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

Vec3 ToLinear(Vec3 srgb);
Vec3 ToSrgb(Vec3 linear);

/// sRGB pixels with straight opacity, row by row from the top left.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Color fill = kClear);

    /// Draws SVG text, shapes and gradients only, scaled to fit the size with its proportions
    /// kept. A size of 0 follows from the other one; both 0 is the drawing's own size.
    static Picture FromSvg(const std::string& svg, int width = 0, int height = 0);
    static Picture ReadSvg(const std::filesystem::path& file, int width = 0, int height = 0);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_pixels.empty(); }

    Color& At(int x, int y) { return m_pixels[y * m_width + x]; }
    Color At(int x, int y) const { return m_pixels[y * m_width + x]; }
    /// The blended colour at a texture coordinate; the picture repeats beyond 0 to 1.
    Color Sample(Vec2 uv) const;

    /// These three lay colour over what is there, and ignore what falls outside.
    void Blend(int x, int y, Color color);
    void Draw(const Picture& other, int x, int y);

    /// `factor` times smaller each way, each pixel the average of those it covers.
    Picture Shrunk(int factor) const;
    /// Gives clear pixels the colour of their neighbours, so that filtering shows no dark fringe.
    void BleedEdges(int pixels = 2);

    std::string EncodePng() const;
    /// Creates the folder when it is missing. Throws ContentError.
    void WritePng(const std::filesystem::path& file) const;

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    int m_width = 0;
    int m_height = 0;
    std::vector<Color> m_pixels;
};

} // namespace bake
