#include "platform/storage/SaveStore.h"

#include "platform/scene/Engine.h"
#include "platform/storage/Stores.h"

namespace SaveStore {
namespace {

KeyValueStore& Store() {
    return Service<Stores>().save;
}

/// Hands `record` to `read`; false, with the reason in `problem`, where it is damaged.
bool Read(const StoredValue& record, const std::function<void(const std::string&)>& read,
          std::string& problem) {
    const auto* text = std::get_if<std::string>(&record);
    if (!text) {
        problem = "is not a record";
        return false;
    }
    try {
        read(*text);
        return true;
    } catch (const DamagedRecord& error) {
        problem = error.what();
        return false;
    }
}

} // namespace

bool KeyExists(const std::string& key) {
    return Store().Find(key) != nullptr;
}

bool Load(const std::string& key, const std::function<void(const std::string&)>& read) {
    const StoredValue* record = Store().Find(key);
    if (!record)
        return false;
    std::string problem;
    if (Read(*record, read, problem))
        return true;
    // The record alone is damaged: the last good copy's takes its place where it reads.
    const auto readable = [&](const StoredValue& candidate) {
        std::string ignored;
        return Read(candidate, read, ignored);
    };
    return Store().Mend(key, readable, key + ": " + problem) != nullptr;
}

void Save(const std::string& key, const std::string& record) {
    Store().Set(key, record);
}

void DeleteKey(const std::string& key) {
    Store().Remove(key);
}

} // namespace SaveStore
