#pragma once

#include "platform/storage/EnumNames.h"

/// What a catalogue item is unlocked or paid with.
enum class CurrencyType { Level, Ad, Soft, Hard, VIP, Other };
constexpr EnumNames NamesOf(CurrencyType) {
    return {"CurrencyType", "Level Ad Soft Hard VIP Other"};
}
