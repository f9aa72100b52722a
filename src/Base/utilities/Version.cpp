/*
 * Splits dotted text into numeric components and joins them back.
 */
#include "Base/utilities/Version.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

Version Version::Parse(std::string_view text) {
    Version version;
    bool valid = true;
    for (size_t start = 0; start <= text.size();) {
        const std::string_view digits = text.substr(start, text.find('.', start) - start);
        // Stepping over the dot too makes a trailing dot yield a last, empty component: "1." gives
        // "1" and "", and is refused.
        start += digits.size() + 1;
        int number = -1;
        const char* end = digits.data() + digits.size();
        // The -1 survives when nothing is read or the number overflows, and the end check refuses
        // "2a".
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
