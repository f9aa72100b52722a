#pragma once

#include "platform/storage/KeyValueStore.h"

struct sqlite3;

/// The file is not a store, or no longer a whole one.
class DamagedStoreError : public StorageError {
public:
    using StorageError::StorageError;
};

/// The SQL behind KeyValueStore. Every operation throws StorageError when it fails.
class Database {
public:
    using Values = std::map<std::string, StoredValue>;

    enum class Access {
        /// Keeps the journal's index in memory, which works on a full disk, but not on a file that
        /// may only be read.
        Exclusive,
        Shared,
        /// Reads the file as it lies, with no journal, lock or write of any kind: for a last good
        /// copy, or for a store on a disk with no room for its journal.
        Snapshot,
    };

    explicit Database(const std::filesystem::path& file, Access access = Access::Exclusive);

    void CreateTable();
    /// Checks the whole file first, and throws DamagedStoreError when it is not sound. Gives the
    /// values that are sound: those damaged alone are left out, and listed in `damaged()`.
    Values ReadAll();
    /// The keys whose value the last ReadAll found damaged, each with what is wrong: a NULL or a
    /// blob, a checksum that fails or is missing, or a key stored as something other than text. A
    /// store of the shape written before there were checksums has none to check.
    const std::map<std::string, std::string>& damaged() const { return m_damaged; }
    /// Stores the values of `keys`, all or none, each with its checksum; a store without them
    /// gains them first, in the same transaction, and rows whose key the last read found to be no
    /// text go. A key that `values` lacks is deleted.
    void Write(const std::set<std::string>& keys, const Values& values);
    void Checkpoint();
    /// `copy` must not exist yet.
    void CopyTo(const std::filesystem::path& copy);

private:
    class Statement;

    void CheckSchema();
    void AddChecksums();
    void Execute(const char* sql);
    int Check(int result) const;

    std::filesystem::path m_file;
    Access m_access;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
    std::map<std::string, std::string> m_damaged;
    bool m_shapeKnown = false;
    bool m_unchecked = false; ///< Of the shape written before there were checksums.
    bool m_strayKeys = false; ///< The last read found rows whose key is no text.
};
