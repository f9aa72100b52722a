/*
 * Translates between an enum's numbers and names by splitting its list of enumerators afresh on
 * each call; the first match wins.
 */
#include "platform/storage/EnumNames.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

std::vector<std::pair<std::string_view, int>> Split(std::string_view text) {
    std::vector<std::pair<std::string_view, int>> entries;
    for (int value = 0; !text.empty(); ++value) {
        const std::string_view word = text.substr(0, text.find(' '));
        const size_t equals = word.find('=');
        // After "Other=999" the counter itself is 999, so a next name without a number gets 1000.
        if (equals != word.npos)
            std::from_chars(word.data() + equals + 1, word.data() + word.size(), value);
        entries.emplace_back(word.substr(0, equals), value);
        // No space follows the last word, so min keeps the cut within the text.
        text.remove_prefix(std::min(word.size() + 1, text.size()));
    }
    return entries;
}

} // namespace

std::string EnumNames::Name(int value) const {
    for (const auto& [name, number] : Split(enumerators))
        if (number == value)
            return std::string(name);
    return std::to_string(value);
}

std::optional<int> EnumNames::Value(std::string_view name) const {
    for (const auto& [candidate, number] : Split(enumerators))
        if (candidate == name)
            return number;
    return std::nullopt;
}
