#pragma once

#include "platform/ui/Sprite.h"
#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/TextStyle.h"

/// A text set in a box whose bottom left corner is the origin.
struct TextLayout {
    /// A glyph, or else a sprite.
    struct Piece {
        const Glyph* glyph = nullptr; ///< The font library keeps it for the whole run.
        std::shared_ptr<Sprite> sprite;
        Affine placement; ///< From ems to the box.
        float size = 0;
        bool colored = false;
        Color color = kWhite;

        /// In ems.
        Rect SpriteBounds() const;
    };

    TextLayout(const std::string& markup, const TextStyle& style, Vec2 box);

    std::vector<Piece> pieces;
    Vec2 size{0};
    bool overflows = false;
};
