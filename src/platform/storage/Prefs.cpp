#include "platform/storage/Prefs.h"

#include "platform/scene/Engine.h"
#include "platform/storage/Stores.h"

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
    return Get<int64_t>(key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return Get<double>(key, fallback);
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
