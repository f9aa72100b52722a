#pragma once

#include "platform/core/Math.h"

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set. Lengths other than the two sizes are fractions of the size.
struct TextStyle {
    float size = 36;   ///< The height of the em, in canvas units.
    float minSize = 0; ///< Above 0, a text too big for its rectangle shrinks as far as this.
    bool bold = true;
    bool italic = false;
    bool wrap = false;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineHeight = 1.2f;
    float outline = 0; ///< At most 0.16.
    float shadow = 0;  ///< How far a copy in the outline's colour drops.
    Color outlineColor = kBlack;

    bool operator==(const TextStyle&) const = default;
};
