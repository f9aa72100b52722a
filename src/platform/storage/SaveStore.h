#pragma once

#include <functional>
#include <string>

/// The game save: serialised records under string keys, in save.db in the data folder. Each change
/// is on disk when it returns; one that cannot be written is logged and leaves the old data whole.
namespace SaveStore {

bool KeyExists(const std::string& key);

/// Hands the record under `key` to `read`; false when there is none. When `read` throws, the store
/// counts as damaged: it is set aside and `read` gets the last good copy, if there is one.
bool Load(const std::string& key, const std::function<void(const std::string&)>& read);

void Save(const std::string& key, const std::string& record);
void DeleteKey(const std::string& key);

} // namespace SaveStore
