#include "platform/storage/Prefs.h"

#include "platform/scene/Engine.h"
#include "platform/storage/Stores.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Prefs {
namespace {

KeyValueStore& Store() {
    return Service<Stores>().prefs;
}

template <class Stored, class T>
T Get(const std::string& key, const T& fallback) {
    const Stored* value = std::get_if<Stored>(Store().Find(key));
    return value ? static_cast<T>(*value) : fallback;
}

} // namespace

int GetInt(const std::string& key, int fallback) {
    const int64_t value = Get<int64_t>(key, int64_t{fallback});
    // A number too large for an int, like one too large for a float, counts as another type, rather
    // than wrapping round.
    return value >= INT32_MIN && value <= INT32_MAX ? static_cast<int>(value) : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    const double value = Get<double>(key, double{fallback});
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value)
                                                                : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get<std::string>(key, fallback);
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
