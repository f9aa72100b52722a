/*
 * Turns the use of an absent reference into a `std::logic_error` naming the type.
 */
#include "platform/scene/Ref.h"

#include "platform/scene/TypeName.h"

#include <stdexcept>

void ThrowAbsentReference(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back(); // The asterisk.
    throw std::logic_error("use of an absent " + name);
}
