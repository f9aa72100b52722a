/*
 * Holds pictures as pixels, as the PNG they came from, or as both. `ReleasePixels` drops the
 * pixels where a PNG can bring them back, and `Pixels` decodes them again on demand. A `Write`
 * makes the pixels the only truth and records its rectangle and rows under a new version, from
 * which a reader can tell what to copy again.
 */
#include "platform/graphics/Texture.h"

#include "platform/core/Content.h"
#include "platform/storage/PlaceFile.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

constexpr uint32_t kLargestSide = 16384;

png_image NewPng() {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return image;
}

struct Decoded {
    int width;
    int height;
    std::vector<PackedColor> pixels;
};

Decoded Decode(std::span<const uint8_t> bytes, const std::string& sourceName) {
    png_image image = NewPng();
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw ContentError(sourceName + ": " + image.message);
    // Checked before the pixels are allocated, as the size comes from the file's header. Leaving
    // between the two read calls means freeing the image here; the finishing call does that by
    // itself.
    if (std::max(image.width, image.height) > kLargestSide) {
        png_image_free(&image);
        throw ContentError(sourceName + ": the picture is too large");
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<PackedColor> pixels(size_t(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        throw ContentError(sourceName + ": " + image.message);
    return {static_cast<int>(image.width), static_cast<int>(image.height), std::move(pixels)};
}

} // namespace

Texture::Texture(int width, int height, PackedColor fill)
    : m_width(width), m_height(height), m_pixels(size_t(width) * height, fill),
      m_rowVersions(height) {}

std::shared_ptr<Texture> Texture::ReadPng(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    auto texture =
        DecodePng({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, file.string());
    texture->name = file.stem().string();
    return texture;
}

std::shared_ptr<Texture> Texture::DecodePng(std::span<const uint8_t> bytes,
                                            const std::string& sourceName) {
    Decoded decoded = Decode(bytes, sourceName);
    // A width of 0 allocates no pixels, yet the height gives each row its version. The real width
    // and the decoded pixels follow.
    auto texture = std::make_shared<Texture>(0, decoded.height);
    texture->m_width = decoded.width;
    texture->m_pixels = std::move(decoded.pixels);
    texture->m_png.assign(bytes.begin(), bytes.end());
    return texture;
}

std::span<const PackedColor> Texture::Pixels() const {
    // Changes `m_pixels` although the method is const. A span from here ends with the next
    // `ReleasePixels`.
    if (m_pixels.empty() && !m_png.empty())
        m_pixels = Decode(m_png, name).pixels;
    return m_pixels;
}

void Texture::ReleasePixels() {
    // Assigning a new vector gives the memory back; `clear` would keep the capacity.
    if (!m_png.empty())
        m_pixels = std::vector<PackedColor>();
}

bool Texture::WritePng(const std::filesystem::path& file) const {
    png_image image = NewPng();
    image.width = m_width;
    image.height = m_height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // Encoded whole first, so that the file is put in place whole: a kill leaves no half picture.
    png_alloc_size_t size = 0;
    // Without a buffer this call only works out the size that the next one needs.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, Pixels().data(), 0, nullptr))
        return false;
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, Pixels().data(), 0, nullptr))
        return false;
    try {
        PlaceFile::Bytes(file, std::string_view(png).substr(0, size));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void Texture::Write(int x, int y, int width, int height, std::span<const PackedColor> pixels) {
    if (std::min({x, y, width, height}) < 0 || x + width > m_width || y + height > m_height ||
        pixels.size() < size_t(width) * height)
        throw std::out_of_range("Texture::Write: the rectangle does not fit");
    // Must come before the PNG is cleared, since released pixels can only be decoded from it.
    Pixels();
    m_png.clear();
    ++m_version;
    m_writes.resize(kKeptWrites);
    // Write 65 takes slot 1 and so replaces the record of write 1.
    m_writes[m_version % kKeptWrites] = {x, y, width, height};
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixels.data() + size_t(row) * width, width,
                    m_pixels.data() + size_t(y + row) * m_width + x);
        m_rowVersions[y + row] = m_version;
    }
}

std::optional<std::vector<PixelRect>> Texture::WrittenSince(uint32_t version) const {
    // At version 70, a reader at 6 still gets the 64 writes from 7 to 70, while one at 5 gets
    // nothing. A reader that is up to date gets an empty list.
    if (version < m_version && m_version - version > kKeptWrites)
        return std::nullopt;
    std::vector<PixelRect> written;
    for (uint32_t next = version + 1; next <= m_version; ++next)
        written.push_back(m_writes[next % kKeptWrites]);
    return written;
}
