/*
 * Renders glyphs with FreeType into a roomy picture and then trims it to its ink. Text and Icon
 * turn letters or a name into glyph indices, and both end in Draw. Draw sets the size on the
 * shared face, so one Lettering must not be used from two threads at once, even though its methods
 * are const.
 */
#include "bake/city/Lettering.h"

#include "platform/core/Content.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace bake {
namespace {

Picture CroppedToInk(const Picture& picture) {
    // Starts inside out so that the first inked pixel sets both corners; `max` is exclusive. A
    // picture with no ink ends up 0 by 0.
    glm::ivec2 min(picture.Width(), picture.Height());
    glm::ivec2 max(0);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).a > 0) {
                min = glm::min(min, {x, y});
                max = glm::max(max, {x + 1, y + 1});
            }
        }
    }
    Picture cropped(std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
    cropped.Draw(picture, -min.x, -min.y);
    return cropped;
}

} // namespace

struct Lettering::Font {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library also closes the faces opened from it, so the face needs no release of
    // its own.
    ~Font() { FT_Done_FreeType(library); }
};

Lettering::Lettering(const std::string& fontFile) : m_font(std::make_unique<Font>()) {
    if (FT_Init_FreeType(&m_font->library) ||
        FT_New_Face(m_font->library, fontFile.c_str(), 0, &m_font->face))
        throw ContentError(fontFile + ": cannot be read as a font");
}

// Defined here because destroying the pointer needs the complete Font, which the header just
// declares.
Lettering::~Lettering() = default;

Picture Lettering::Text(const std::string& text, float pixels, float maxWidth, Color color) const {
    std::vector<unsigned> glyphs;
    // Every byte counts as one character code, so letters outside that range can't be written.
    // Unsigned keeps codes above 127 from turning negative.
    for (unsigned char letter : text)
        glyphs.push_back(FT_Get_Char_Index(m_font->face, letter));
    const Picture full = Draw(glyphs, pixels, color);
    // Drawn again rather than scaled, to stay sharp: 40 pixels giving a width of 200 against a
    // limit of 150 become 30.
    return full.Width() <= maxWidth ? full : Draw(glyphs, pixels * maxWidth / full.Width(), color);
}

Picture Lettering::Icon(const std::string& name, float pixels, Color color) const {
    const unsigned glyph = FT_Get_Name_Index(m_font->face, name.c_str());
    // Index 0 is FreeType's answer for a missing glyph.
    if (glyph == 0)
        throw ContentError("the icon font has no icon named " + name);
    return Draw({glyph}, pixels, color);
}

Picture Lettering::Draw(const std::vector<unsigned>& glyphs, float pixels, Color color) const {
    const int size = static_cast<int>(pixels);
    FT_Set_Pixel_Sizes(m_font->face, 0, size);
    Picture line(size * (static_cast<int>(glyphs.size()) + 2), size * 2);
    int pen = size / 2;
    for (unsigned index : glyphs) {
        FT_Load_Glyph(m_font->face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
        const FT_GlyphSlotRec& glyph = *m_font->face->glyph;
        for (int y = 0; y < static_cast<int>(glyph.bitmap.rows); ++y) {
            for (int x = 0; x < static_cast<int>(glyph.bitmap.width); ++x) {
                const float ink = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x] / 255.0f;
                // The baseline lies at one and a half sizes from the top, and bitmap_top counts
                // upwards from it.
                line.Blend(pen + glyph.bitmap_left + x, size * 3 / 2 - glyph.bitmap_top + y,
                           WithAlpha(color, ink));
            }
        }
        // Advances come in 64ths of a pixel.
        pen += static_cast<int>(glyph.advance.x / 64);
    }
    return CroppedToInk(line);
}

} // namespace bake
