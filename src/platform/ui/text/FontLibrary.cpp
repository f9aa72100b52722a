/*
 * Renders glyphs with FreeType at one fixed size, turns them into distance fields and puts them in
 * the atlas. Character and Icon look in their maps first and call Draw for what is not there yet;
 * Draw gets the face from Faces, which opens a font file when it is first asked for.
 */
#include "platform/ui/text/FontLibrary.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Resources.h"
#include "platform/ui/text/DistanceField.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

constexpr int kEmPixels = 64;
constexpr int kReachPixels = FontLibrary::kReach * kEmPixels;
// In the order of the Typeface enumerators, which index this list.
constexpr const char* kFiles[] = {"fonts/regular.ttf", "fonts/bold.ttf", "fonts/icons.ttf"};

} // namespace

struct FontLibrary::Faces {
    Faces() {
        if (FT_Init_FreeType(&library))
            throw ContentError("cannot start the font renderer");
    }
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face Of(Typeface typeface) {
        FT_Face& face = faces[static_cast<int>(typeface)];
        if (!face) {
            const auto file = Resources::PathOf(kFiles[static_cast<int>(typeface)]);
            if (FT_New_Face(library, file.c_str(), 0, &face) ||
                FT_Set_Pixel_Sizes(face, 0, kEmPixels))
                throw ContentError(file.string() + ": missing, or not a font");
        }
        return face;
    }

    FT_Library library = nullptr; ///< Owns the faces.
    FT_Face faces[std::size(kFiles)] = {};
};

FontLibrary::FontLibrary() : m_faces(std::make_unique<Faces>()) {}
FontLibrary::~FontLibrary() = default;

const Glyph& FontLibrary::Character(Typeface typeface, char32_t character) {
    auto& known = m_characters[typeface == Typeface::Bold];
    if (!known.contains(character))
        known[character] = Draw(typeface, FT_Get_Char_Index(m_faces->Of(typeface), character));
    // The map does not move its elements when it grows, so the reference, and the pointers that
    // TextLayout keeps, stay valid.
    return known[character];
}

const Glyph& FontLibrary::Icon(const std::string& name) {
    if (!m_icons.contains(name)) {
        const unsigned index = FT_Get_Name_Index(m_faces->Of(Typeface::Icons), name.c_str());
        if (index == 0)
            throw ContentError("fonts/icons.ttf: there is no icon \"" + name + "\"");
        m_icons[name] = Draw(Typeface::Icons, index);
    }
    return m_icons[name];
}

Glyph FontLibrary::Draw(Typeface typeface, unsigned index) {
    const FT_Face face = m_faces->Of(typeface);
    // A glyph that fails to load is kept as an empty one with no advance. Hinting is off because
    // it would fit the shape to the pixel grid of this one size.
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // FreeType counts in 64ths of a pixel: an advance of 2304 is 36 pixels, or 0.5625 em.
    Glyph glyph{.advance = face->glyph->advance.x / 64.0f / kEmPixels};
    if (bitmap.width == 0 || bitmap.rows == 0)
        return glyph;

    const int width = bitmap.width + 2 * kReachPixels;
    const int height = bitmap.rows + 2 * kReachPixels;
    std::vector<uint8_t> coverage(size_t(width) * height);
    for (unsigned y = 0; y < bitmap.rows; ++y)
        std::copy_n(bitmap.buffer + y * bitmap.pitch, bitmap.width,
                    &coverage[(y + kReachPixels) * width + kReachPixels]);

    std::vector<PackedColor> pixels;
    for (const uint8_t distance : ToDistanceField(coverage, width, kReachPixels))
        pixels.emplace_back(255, 255, 255, distance);
    glyph.region = Service<Atlas>().Add(width, height, pixels);

    // bitmap_top is the height of the top row above the baseline. With 40 there and 30 rows,
    // height is 54 and the corner lies at 40 + 12 - 54 = -2.
    const Vec2 corner(face->glyph->bitmap_left - kReachPixels,
                      face->glyph->bitmap_top + kReachPixels - height);
    glyph.bounds = {corner / float(kEmPixels), (corner + Vec2(width, height)) / float(kEmPixels)};
    return glyph;
}
