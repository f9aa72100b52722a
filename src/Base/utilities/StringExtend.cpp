#include "Base/utilities/StringExtend.h"

#include <algorithm>

namespace StringExtend {
namespace {

/// For the code points that take two bytes in UTF-8, as do their small letters.
unsigned LowerWide(unsigned c) {
    const auto within = [c](unsigned first, unsigned last) { return c >= first && c <= last; };
    if ((within(0xC0, 0xDE) && c != 0xD7) || within(0x391, 0x3AB) || within(0x410, 0x42F))
        return c + 0x20;
    if (within(0x400, 0x40F))
        return c + 0x50;
    // Latin Extended-A pairs each capital with the next code point.
    if (within(0x100, 0x12F) || within(0x132, 0x137) || within(0x14A, 0x177))
        return c | 1;
    if (within(0x139, 0x148) || within(0x179, 0x17E))
        return c + c % 2;
    return c;
}

} // namespace

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (size_t i = 0; i < lower.size(); ++i) {
        char& lead = lower[i];
        if (lead >= 'A' && lead <= 'Z') {
            lead += 'a' - 'A';
        } else if ((lead & 0xE0) == 0xC0 && (lower[i + 1] & 0xC0) == 0x80) {
            char& trail = lower[++i];
            const unsigned code = LowerWide((lead & 0x1F) << 6 | (trail & 0x3F));
            lead = static_cast<char>(0xC0 | code >> 6);
            trail = static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return lower;
}

std::string Trim(std::string_view text) {
    constexpr auto kBlanks = " \t\r\n\f\v";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(kBlanks) + 1));
}

std::string ToSnakeCase(std::string_view text, std::string_view separators) {
    std::string snake = ToLower(text);
    std::ranges::replace_if(
        snake, [&](char c) { return separators.find(c) != separators.npos; }, '_');
    return snake;
}

std::string RegexToId(std::string_view value) {
    std::string id = ToSnakeCase(value, " -");
    for (const std::string_view turkishI : {"ı", "İ"})
        for (size_t at; (at = id.find(turkishI)) != id.npos;)
            id.replace(at, turkishI.size(), 1, 'i');
    return id;
}

} // namespace StringExtend
