#pragma once

#include "platform/graphics/PackedColor.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// A rectangle of pixels: its top left corner and its size.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture in memory, top row first, with straight (not premultiplied) opacity. Texture
/// coordinate (0, 0) is its top left corner. The renderer uploads it when it is first drawn, and
/// again what was written since.
class Texture {
public:
    Texture(int width, int height, PackedColor fill = {0, 0, 0, 0});

    /// The asset `path` + ".png". Throws ContentError, as do the two below.
    static std::shared_ptr<Texture> Load(const std::string& path);
    static std::shared_ptr<Texture> ReadPng(const std::filesystem::path& file);
    static std::shared_ptr<Texture> DecodePng(std::span<const uint8_t> bytes,
                                              const std::string& sourceName);
    /// False when the file could not be written.
    [[nodiscard]] bool WritePng(const std::filesystem::path& file) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return Vec2(m_width, m_height); }
    PackedColor Pixel(int x, int y) const { return Pixels()[size_t(y) * m_width + x]; }
    std::span<const PackedColor> Pixels() const;
    /// For those who have made their own copy. A picture that came from a PNG shrinks back to that
    /// until its pixels are next asked for; any other stays as it is.
    void ReleasePixels();

    /// Replaces a rectangle, which must lie inside the picture, with tightly packed rows.
    void Write(int x, int y, int width, int height, std::span<const PackedColor> pixels);

    /// Counts the writes.
    uint32_t Version() const { return m_version; }
    /// The version at which row `y` was last written.
    uint32_t RowVersion(int y) const { return m_rowVersions[y]; }
    /// The rectangles written since `version`, oldest first. Nothing when that was more writes ago
    /// than are kept; `RowVersion` still tells then.
    std::optional<std::vector<PixelRect>> WrittenSince(uint32_t version) const;

    std::string name;
    bool repeat = false;  ///< Tiles instead of stretching its border. Set before the first draw.
    bool mipmaps = false; ///< For pictures drawn at under half size. Set before the first draw.

private:
    int m_width;
    int m_height;
    mutable std::vector<PackedColor> m_pixels;
    std::vector<uint8_t> m_png; ///< Empty once the pixels differ from it.
    std::vector<uint32_t> m_rowVersions;
    /// Enough for the glyphs and icons that a busy frame adds to a page of pictures.
    static constexpr uint32_t kKeptWrites = 64;
    std::vector<PixelRect> m_writes; ///< The latest, at their version modulo `kKeptWrites`.
    uint32_t m_version = 0;
};
