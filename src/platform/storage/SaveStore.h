#pragma once

#include <functional>
#include <stdexcept>
#include <string>

/// The game save: serialised records under string keys, in save.db in the data folder. Each change
/// is on disk when it returns; one that cannot be written is logged and leaves the old data whole.
namespace SaveStore {

/// A stored record that its reader cannot take as it is: that record counts as damaged.
class DamagedRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool KeyExists(const std::string& key);

/// Hands the record under `key` to `read`; false when there is none. When `read` throws
/// DamagedRecord, or the record is no text, `read` gets the last good copy's record in its place,
/// and the record is dropped when no copy holds one that reads; every other key stays. Anything
/// else that `read` throws, such as a broken asset that it reads on the way, goes on to the caller
/// and leaves the store as it is.
bool Load(const std::string& key, const std::function<void(const std::string&)>& read);

void Save(const std::string& key, const std::string& record);
void DeleteKey(const std::string& key);

} // namespace SaveStore
