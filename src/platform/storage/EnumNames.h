#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How an enum is spelled in logs, content and saves. An enum takes part by declaring
/// `constexpr EnumNames NamesOf(TheEnum)` beside itself.
struct EnumNames {
    std::string_view type;
    /// Separated by spaces and numbered as in C++: "Low High Other=999".
    std::string_view enumerators;

    /// A value without a name gives its number.
    std::string Name(int value) const;
    std::optional<int> Value(std::string_view name) const;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
    NamesOf(value);
};

template <NamedEnum Enum>
std::string NameOf(Enum value) {
    return NamesOf(value).Name(static_cast<int>(value));
}
