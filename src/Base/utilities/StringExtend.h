#pragma once

#include <string>
#include <string_view>

namespace StringExtend {

/// An id made from a display text: "Road Rage-2" gives "road_rage_2". The same in every locale.
std::string RegexToId(std::string_view value);

/// Lower case, with an underscore for each of the `separators`.
std::string ToSnakeCase(std::string_view text, std::string_view separators = " ");

} // namespace StringExtend
