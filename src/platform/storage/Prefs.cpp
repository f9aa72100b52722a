#include "platform/storage/Prefs.h"

#include "platform/scene/Engine.h"
#include "platform/storage/Stores.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Prefs {
namespace {

KeyValueStore& Store() {
    return Service<Stores>().prefs;
}

/// The value under `key` as its key's type holds it, or null for a missing key. Only the setters
/// below write a store, and each key is written with one of them alone: a value of another type,
/// or out of that type's range, is damage of that value alone, mended from the last good copy.
template <class Stored>
const Stored* Find(const std::string& key, bool (*fits)(const Stored&)) {
    const auto sound = [fits](const StoredValue& candidate) {
        const Stored* stored = std::get_if<Stored>(&candidate);
        return stored && fits(*stored);
    };
    const StoredValue* value = Store().Find(key);
    if (!value)
        return nullptr;
    if (sound(*value))
        return std::get_if<Stored>(value);
    const bool ofItsType = std::holds_alternative<Stored>(*value);
    value = Store().Mend(key, sound,
                         fmt::format("the preference {} is {}", key,
                                     ofItsType ? "out of range" : "of another type"));
    return value ? std::get_if<Stored>(value) : nullptr;
}

bool FitsInt(const int64_t& value) {
    return value >= INT32_MIN && value <= INT32_MAX;
}

bool FitsFloat(const double& value) {
    return std::abs(value) <= std::numeric_limits<float>::max();
}

bool FitsString(const std::string&) {
    return true;
}

} // namespace

int GetInt(const std::string& key, int fallback) {
    const int64_t* value = Find(key, FitsInt);
    return value ? static_cast<int>(*value) : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    const double* value = Find(key, FitsFloat);
    return value ? static_cast<float>(*value) : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const std::string* value = Find(key, FitsString);
    return value ? *value : fallback;
}

void SetInt(const std::string& key, int value) {
    Store().Set(key, int64_t{value});
}

void SetFloat(const std::string& key, float value) {
    Store().Set(key, double{value});
}

void SetString(const std::string& key, const std::string& value) {
    Store().Set(key, value);
}

bool HasKey(const std::string& key) {
    return Store().Find(key) != nullptr;
}

void DeleteKey(const std::string& key) {
    Store().Remove(key);
}

void DeleteAll() {
    Store().Clear();
}

void Save() {
    Store().Flush();
}

} // namespace Prefs
