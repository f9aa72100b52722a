#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A version such as 1.2.3. A missing component is lower than any present one: 1.2 < 1.2.0.
struct Version {
    std::vector<int> components;

    /// Takes two to four components. Throws std::invalid_argument.
    static Version Parse(std::string_view text);
    std::string ToText() const;

    auto operator<=>(const Version&) const = default;
};
