/*
 * Converts a remote setting's text to a number or a flag; the whole text must match, so even a
 * space around it throws.
 */
#include "platform/services/RemoteConfigClient.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

template <class Number>
Number Parse(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Parsing "3.5" as an integer stops at the dot, short of the end, and throws; "nan" does parse
    // as a double, so isfinite has to reject it.
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(number)))
        throw ServiceError("\"" + text + "\" is not a number of the expected kind");
    return number;
}

} // namespace

int64_t ConfigValue::LongValue() const {
    return Parse<int64_t>(text);
}

double ConfigValue::DoubleValue() const {
    return Parse<double>(text);
}

bool ConfigValue::BooleanValue() const {
    std::string word = text;
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "true" || word == "1" || word == "yes" || word == "on")
        return true;
    if (word == "false" || word == "0" || word == "no" || word == "off")
        return false;
    throw ServiceError("\"" + text + "\" is neither true nor false");
}
