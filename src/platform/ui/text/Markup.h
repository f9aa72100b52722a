#pragma once

#include "platform/ui/text/TextStyle.h"

#include <string>
#include <string_view>
#include <vector>

/// One character, icon or picture of a text, with the look that the tags round it give it.
struct Symbol {
    enum class Kind { Character, Icon, Sprite };

    Kind kind = Kind::Character;
    char32_t character = 0;
    std::string name; ///< Of the icon or the sprite.
    float size = 0;
    bool bold = false;
    bool italic = false;
    bool colored = false; ///< Takes `color` in place of the text's own.
    Color color = kWhite;
};

std::vector<Symbol> ParseMarkup(std::string_view markup, const TextStyle& style);
std::string StripMarkup(std::string_view markup);
