#include "platform/storage/SaveStore.h"

#include "platform/scene/Engine.h"
#include "platform/storage/Stores.h"

namespace SaveStore {
namespace {

KeyValueStore& Store() {
    return Service<Stores>().save;
}

} // namespace

bool KeyExists(const std::string& key) {
    return Store().Find(key) != nullptr;
}

bool Load(const std::string& key, const std::function<void(const std::string&)>& read) {
    // Ends after two rejections at most: the file, then its backup.
    while (const StoredValue* record = Store().Find(key)) {
        const auto* text = std::get_if<std::string>(record);
        if (!text) {
            Store().Reject(key + ": is not a record");
            continue;
        }
        try {
            read(*text);
            return true;
        } catch (const DamagedRecord& error) {
            Store().Reject(key + ": " + error.what());
        }
    }
    return false;
}

void Save(const std::string& key, const std::string& record) {
    Store().Set(key, record);
}

void DeleteKey(const std::string& key) {
    Store().Remove(key);
}

} // namespace SaveStore
