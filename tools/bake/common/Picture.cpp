/*
 * Holds pictures as float colours and converts them at the edges: SVG is rasterised through
 * SDL_image on the way in, and PNG bytes are made on the way out. Blending, shrinking and edge
 * bleeding share one opacity-weighted sum, so the hidden colour of clear pixels doesn't leak into
 * results. SDL failures become ContentError.
 */
#include "bake/common/Picture.h"

#include "bake/common/Baker.h"

#include <SDL_image.h>
#include <glm/gtc/color_space.hpp>

namespace bake {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface, which is freed when the result goes out of scope.
Surface Checked(SDL_Surface* surface, const std::string& failure) {
    if (!surface)
        throw ContentError(failure + ": " + SDL_GetError());
    return {surface, SDL_FreeSurface};
}

Picture Rasterise(const std::string& svg, const std::string& name, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
    // The stream reads straight from `svg` and is closed before the check, so it isn't leaked when
    // the drawing fails.
    if (stream)
        SDL_RWclose(stream);
    const Surface surface = Checked(drawn, name + ": not a drawing");

    // The library may round a side up by a pixel; the caller's size wins.
    Picture picture(width > 0 ? width : surface->w, height > 0 ? height : surface->h);
    // A surface smaller than the picture leaves the rest clear: 64 by 32 drawn for a request of 64
    // by 64 leaves the lower 32 rows empty.
    for (int y = 0; y < std::min(surface->h, picture.Height()); ++y) {
        // The pitch is in bytes and may include padding, so each row start is worked out afresh.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < std::min(surface->w, picture.Width()); ++x, row += 4)
            picture.At(x, y) = Color(row[0], row[1], row[2], row[3]) / 255.0f;
    }
    return picture;
}

/// A sum of colours in which each counts by its opacity.
struct ColorSum {
    Vec4 total;

    void Add(Color color, float weight = 1) { total += Vec4(Vec3(color), 1) * color.a * weight; }
    // Dividing by the summed opacity undoes the weighting. Opaque red and fully clear green, with
    // `weights` 2, give pure red at opacity 0.5.
    Color Mean(float weights) const {
        return total.a > 0 ? Color(Vec3(total) / total.a, total.a / weights) : kClear;
    }
};

} // namespace

Vec3 ToLinear(Vec3 srgb) {
    return glm::convertSRGBToLinear(srgb);
}

Vec3 ToSrgb(Vec3 linear) {
    return glm::convertLinearToSRGB(linear);
}

Picture::Picture(int width, int height, Color fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, fill) {}

Picture Picture::FromSvg(const std::string& svg, int width, int height) {
    return Rasterise(svg, "SVG text", width, height);
}

Picture Picture::ReadSvg(const std::filesystem::path& file, int width, int height) {
    return Rasterise(ReadFile(file), file.string(), width, height);
}

// Pixel centres lie at half steps, hence the 0.5. Adding the size keeps the remainder from going
// negative: at width 4 and u = 0 the point is -0.5, the corner is 3, and columns 3 and 0 mix
// equally. The picture must not be empty.
Color Picture::Sample(Vec2 uv) const {
    const Vec2 point = glm::fract(uv) * Vec2(m_width, m_height) - 0.5f;
    const Vec2 part = glm::fract(point);
    const glm::ivec2 corner = glm::ivec2(glm::floor(point)) + glm::ivec2(m_width, m_height);
    const auto row = [&](int y) {
        return glm::mix(At(corner.x % m_width, y % m_height),
                        At((corner.x + 1) % m_width, y % m_height), part.x);
    };
    return glm::mix(row(corner.y), row(corner.y + 1), part.y);
}

void Picture::Blend(int x, int y, Color color) {
    if (!Contains(x, y) || color.a <= 0)
        return;
    ColorSum sum;
    sum.Add(color);
    // What lies below shows through by the remainder: half-opaque colour over an opaque pixel
    // gives opacity 0.5 + 0.5 = 1.
    sum.Add(At(x, y), 1 - color.a);
    At(x, y) = sum.Mean(1);
}

void Picture::Draw(const Picture& other, int x, int y) {
    for (int row = 0; row < other.m_height; ++row)
        for (int column = 0; column < other.m_width; ++column)
            Blend(x + column, y + row, other.At(column, row));
}

// `factor` must be at least 1. Division drops leftover pixels: 10 columns shrunk by 3 give 3, and
// the last column is ignored.
Picture Picture::Shrunk(int factor) const {
    Picture small(m_width / factor, m_height / factor);
    for (int y = 0; y < small.m_height; ++y) {
        for (int x = 0; x < small.m_width; ++x) {
            ColorSum sum;
            // One counter covers the square: with factor 2, i = 3 is the pixel at offset (1, 1).
            for (int i = 0; i < factor * factor; ++i)
                sum.Add(At(x * factor + i % factor, y * factor + i / factor));
            small.At(x, y) = sum.Mean(factor * factor);
        }
    }
    return small;
}

void Picture::BleedEdges(int pixels) {
    const Picture source = *this;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (At(x, y).a > 0)
                continue;
            ColorSum sum;
            for (int row = y - pixels; row <= y + pixels; ++row)
                for (int column = x - pixels; column <= x + pixels; ++column)
                    if (Contains(column, row))
                        sum.Add(source.At(column, row));
            // Opacity goes back to 0, so the pixel still looks clear. With nothing opaque within
            // reach, the mean is `kClear`.
            At(x, y) = WithAlpha(sum.Mean(1), 0);
        }
    }
}

std::string Picture::EncodePng() const {
    std::vector<glm::u8vec4> bytes;
    bytes.reserve(m_pixels.size());
    for (Color pixel : m_pixels)
        bytes.emplace_back(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f + 0.5f);
    // The surface borrows `bytes` without copying, so the vector has to outlive it.
    const Surface surface =
        Checked(SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), m_width, m_height, 32, m_width * 4,
                                                   SDL_PIXELFORMAT_RGBA32),
                "cannot hold a picture");

    // Room for a picture that does not compress at all, with its row and chunk headers.
    std::string png(bytes.size() * 5 + m_height + 1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool saved = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    // The write position is the true length of the PNG. It must be read before closing, which is
    // why the save call is told to leave the stream open.
    png.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    if (!saved)
        throw ContentError(std::string("cannot encode a picture: ") + SDL_GetError());
    return png;
}

void Picture::WritePng(const std::filesystem::path& file) const {
    WriteFile(file, EncodePng());
}

} // namespace bake
