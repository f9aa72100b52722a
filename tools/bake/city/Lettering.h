#pragma once

#include "bake/common/Picture.h"

#include <memory>

namespace bake {

/// Draws words and icons from a font file into pictures cropped to their ink.
class Lettering {
public:
    /// Throws ContentError.
    explicit Lettering(const std::string& fontFile);
    ~Lettering();

    /// Smaller than `pixels` when it would be wider than `maxWidth`.
    Picture Text(const std::string& text, float pixels, float maxWidth, Color color) const;
    /// The glyph of an icon font that has the name.
    Picture Icon(const std::string& name, float pixels, Color color) const;

private:
    Picture Draw(const std::vector<unsigned>& glyphs, float pixels, Color color) const;

    struct Font;
    std::unique_ptr<Font> m_font;
};

} // namespace bake
