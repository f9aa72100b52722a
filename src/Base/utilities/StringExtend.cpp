/*
 * Builds identifiers from display text by lowering the case and replacing separators.
 */
#include "Base/utilities/StringExtend.h"

#include "platform/core/Strings.h"

#include <algorithm>

namespace StringExtend {
std::string ToSnakeCase(std::string_view text, std::string_view separators) {
    std::string snake = Strings::Lower(text);
    std::ranges::replace_if(
        snake, [&](char c) { return separators.find(c) != separators.npos; }, '_');
    return snake;
}

std::string RegexToId(std::string_view value) {
    // Both Turkish letters take more than one byte in UTF-8, so they are replaced as strings, not
    // character by character.
    return Strings::Replace(Strings::Replace(ToSnakeCase(value, " -"), "ı", "i"), "İ", "i");
}

} // namespace StringExtend
