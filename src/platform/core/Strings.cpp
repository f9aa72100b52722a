/*
 * Works on the bytes of UTF-8 text with fixed tables and ranges, so no locale has a say. Changing
 * case never changes the length of a text, and characters beyond the known ranges pass through as
 * they are.
 */
#include "platform/core/Strings.h"

#include <algorithm>

namespace Strings {

namespace {

/// For the code points that take two bytes in UTF-8, as do their small letters.
unsigned LowerWide(unsigned c) {
    const auto within = [c](unsigned first, unsigned last) { return c >= first && c <= last; };
    // 0xD7 is the multiplication sign, which sits among the Latin capitals.
    if ((within(0xC0, 0xDE) && c != 0xD7) || within(0x391, 0x3AB) || within(0x410, 0x42F))
        return c + 0x20;
    if (within(0x400, 0x40F))
        return c + 0x50;
    // Latin Extended-A pairs each capital with the next code point.
    if (within(0x100, 0x12F) || within(0x132, 0x137) || within(0x14A, 0x177))
        return c | 1;
    // In these stretches the capitals are the odd ones: 0x139 becomes 0x13A, and 0x13A stays.
    if (within(0x139, 0x148) || within(0x179, 0x17E))
        return c + c % 2;
    return c;
}

} // namespace

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (size_t i = 0; i < lower.size(); ++i) {
        char& lead = lower[i];
        if (lead >= 'A' && lead <= 'Z') {
            lead += 'a' - 'A';
        } else if ((lead & 0xE0) == 0xC0 && (lower[i + 1] & 0xC0) == 0x80) {
            // A character cut off by the end of the text does not get here: the string's closing
            // zero is no trail byte.
            char& trail = lower[++i];
            // Five bits come from the lead and six from the trail. C3 89 is 0xC9, which becomes
            // 0xE9 and is written back as C3 A9.
            const unsigned code = LowerWide((lead & 0x1F) << 6 | (trail & 0x3F));
            lead = static_cast<char>(0xC0 | code >> 6);
            trail = static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return lower;
}

std::string Trim(std::string_view text) {
    constexpr auto kBlanks = " \t\r\n\f\v";
    // When all is blank the search finds nothing and the whole text is removed; the next search
    // then gives npos, and adding 1 wraps it to a length of 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(kBlanks) + 1));
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    // Goes on behind the inserted text, so a `to` that contains `from` is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string Left(const std::string& text, int units) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        // Four-byte characters take two UTF-16 units. With 2 units, an "a" leaves 1 and an emoji
        // after it needs 2, so only the "a" is returned.
        if (startsCharacter && (units -= byte >= 0xF0 ? 2 : 1) < 0)
            return text.substr(0, i);
    }
    return text;
}

} // namespace Strings
