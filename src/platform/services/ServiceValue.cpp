/*
 * Turns a service value into text; flags branch off first, as fmt writes "true".
 */
#include "platform/services/ServiceValue.h"

#include <fmt/format.h>

std::string ValueText(const ServiceValue& value) {
    if (const bool* flag = std::get_if<bool>(&value))
        return FlagText(*flag);
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}
