#pragma once

#include "platform/ui/draw/Atlas.h"

#include <unordered_map>

enum class Typeface { Regular, Bold, Icons };

/// One shape of a typeface. Lengths are in ems, from the pen on the baseline.
struct Glyph {
    float advance = 0;
    Rect bounds;          ///< With the reach of the distance field round it; empty for a space.
    TextureRegion region; ///< The distance field is its opacity.
};

/// The game's typefaces. Glyphs are drawn into the atlas on first use, as distance fields, so one
/// copy serves every size and outline. Reach it through `Service`.
class FontLibrary {
public:
    /// How far a glyph's distance field reaches from its outline, in ems.
    static constexpr float kReach = 0.1875f;

    FontLibrary();
    ~FontLibrary();

    /// A character that the typeface lacks gives its empty box.
    const Glyph& Character(Typeface typeface, char32_t character);
    /// An unknown name is a ContentError.
    const Glyph& Icon(const std::string& name);

private:
    struct Faces;

    Glyph Draw(Typeface typeface, unsigned index);

    std::unique_ptr<Faces> m_faces;
    std::unordered_map<char32_t, Glyph> m_characters[2];
    std::unordered_map<std::string, Glyph> m_icons;
};
