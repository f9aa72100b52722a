#include "Base/utilities/Version.h"

#include <fmt/format.h>

#include <charconv>
#include <ranges>

Version Version::Parse(std::string_view text) {
    Version version;
    bool valid = true;
    for (const auto piece : std::views::split(text, '.')) {
        const std::string_view digits(piece.begin(), piece.end());
        int number = -1;
        const char* end = digits.data() + digits.size();
        valid &= std::from_chars(digits.data(), end, number).ptr == end && number >= 0;
        version.components.push_back(number);
    }
    if (!valid || version.components.size() < 2 || version.components.size() > 4)
        throw std::invalid_argument(fmt::format("\"{}\" is not a version", text));
    return version;
}

std::string Version::ToText() const {
    return fmt::format("{}", fmt::join(components, "."));
}
