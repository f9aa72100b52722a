#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

class Database;

/// A store that cannot be opened or written. The message is one line that names the file.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& message, int systemError = 0)
        : std::runtime_error(message), m_systemError(systemError) {}

    /// The errno behind the failure, or 0.
    int systemError() const { return m_systemError; }

private:
    int m_systemError;
};

using StoredValue = std::variant<int64_t, double, std::string>;

/// One SQLite file of values under string keys. Reads come from memory; each change is written
/// through. Damage that lies in one value (a NULL or a blob, a checksum that fails, a key that the
/// file lacks and its last good copy, FILE.backup, holds, or a value that its reader refuses) is
/// mended in that value alone: it is taken from the copy where it is sound there, or else dropped,
/// and every other value stays. A file that is damaged itself is renamed to FILE.damaged-N and the
/// copy takes its place. So is anything in the file's place that is not a file, such as a folder,
/// a FIFO or a dangling link. A damaged copy beside a sound file is renamed to
/// FILE.backup.damaged-N before a new one is made. What stands where SQLite opens the file's
/// journals and is not a plain file, such as a link, a FIFO or a folder, is set aside on its own.
/// On a full disk the store keeps working in memory and writes all it holds with the first change
/// that fits; when the last good copy cannot even be copied in, it is read where it lies.
class KeyValueStore {
public:
    /// Creates the file when there is none, or with the first write when there is no room for it.
    /// Throws StorageError, naming the file, when an existing one, a journal of it or its last good
    /// copy may not be read.
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();

    /// Null for a missing key. Valid until the next change.
    const StoredValue* Find(const std::string& key) const;

    /// A change that cannot be written is logged, leaves the file as it was, and is tried again
    /// with the next one.
    void Set(const std::string& key, StoredValue value);
    void Remove(const std::string& key);
    void Clear();

    /// Makes all changes safe against a power cut.
    void Flush();

    /// For damage that only the reader of a value can see, `reason`: the value under `key` is
    /// taken from the last good copy where `sound` takes it there, or else removed. The newest
    /// copy comes first; the one read when the store opened next, since the newest may have been
    /// made from the same damage. Gives the value now held, or null. `sound` may read the value.
    const StoredValue* Mend(const std::string& key,
                            const std::function<bool(const StoredValue&)>& sound,
                            const std::string& reason);

private:
    using Values = std::map<std::string, StoredValue>;
    /// Keys whose value is damaged, each with what is wrong with it.
    using Damage = std::map<std::string, std::string>;

    void Open();
    Values Read(Damage& damaged);
    void MendFromBackup(const Damage& damaged);
    Values ReadBackup(bool setAsideDamage);
    void Reject(const std::string& reason);
    bool Create();
    bool Attach();
    bool RestoreBackup();
    void WritePending();
    void WriteRemovals(const std::set<std::string>& removals);
    void Failed(const StorageError& error);
    void BackUp();
    void TryBackUp();

    std::filesystem::path m_file;
    std::filesystem::path m_backup;
    std::unique_ptr<Database> m_database;
    Values m_values;
    /// The sound values of the last good copy as it was when the store opened: the one source of a
    /// value found damaged late, once the copy has been made anew from that same damage.
    Values m_openingCopy;
    std::set<std::string> m_pending; ///< Keys whose change has not reached the file.
    bool m_restored = false;         ///< The values are the backup's, with no change since.
    /// Whether the values may become the last good copy: they were read whole from the file or
    /// from that copy, and not made anew after a read failed.
    bool m_sound = true;
    bool m_written = false;
    bool m_failing = false;
};
