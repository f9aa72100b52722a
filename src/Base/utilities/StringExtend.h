#pragma once

#include <string>
#include <string_view>

namespace StringExtend {

/// An id made from a display text: "Road Rage-2" gives "road_rage_2". The same in every locale.
std::string RegexToId(std::string_view value);

/// Lowers the Latin, Greek and Cyrillic capitals of UTF-8 text.
std::string ToLower(std::string_view text);
std::string Trim(std::string_view text);
/// Lower case, with an underscore for each of the `separators`.
std::string ToSnakeCase(std::string_view text, std::string_view separators = " ");

} // namespace StringExtend
