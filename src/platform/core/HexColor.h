/*
 * Turns a hex colour text into a colour, checking its length before any character is read.
 */
#pragma once

#include "platform/core/Math.h"

#include <charconv>
#include <optional>
#include <string_view>

/// Reads "#rrggbb" or "#rrggbbaa"; none for any other text.
inline std::optional<Color> ParseHexColor(std::string_view text) {
    const char* end = text.data() + text.size();
    const bool hasAlpha = text.size() == 9;
    unsigned hex = 0;
    // Parsing stops at the first character that is no hex digit, so "#12g456" never reaches the
    // end.
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, hex, 16).ptr != end)
        return std::nullopt;
    return hasAlpha ? Rgb(hex >> 8, static_cast<float>(hex & 255) / 255) : Rgb(hex);
}
