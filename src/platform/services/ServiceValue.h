#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// A value handed to an outside service: an event parameter, a user property, a remote default.
using ServiceValue = std::variant<std::string, bool, int, int64_t, float, double>;

/// Named values, in the order given: `{{"mission", "rada"}, {"level", 3}}`.
using ServiceValues = std::vector<std::pair<std::string, ServiceValue>>;

/// Numbers in their shortest decimal form, flags as "True" or "False".
std::string ValueText(const ServiceValue& value);

inline std::string FlagText(bool flag) {
    return flag ? "True" : "False";
}
