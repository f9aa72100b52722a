#pragma once

#include <string>
#include <string_view>

/// Small operations on UTF-8 text, the same in every locale.
namespace Strings {

/// Lowers the Latin, Greek and Cyrillic capitals.
std::string Lower(std::string_view text);
/// Only the letters a to z change.
std::string Upper(std::string text);
std::string Trim(std::string_view text);
std::string Replace(std::string text, std::string_view from, std::string_view to);
/// The start of `text` that fits in `units` UTF-16 units. No character is split.
std::string Left(const std::string& text, int units);

} // namespace Strings
