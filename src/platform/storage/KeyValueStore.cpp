#include "platform/storage/KeyValueStore.h"

#include "platform/core/Log.h"
#include "platform/storage/Database.h"
#include "platform/storage/RewriteFile.h"
#include "platform/storage/SaveHealth.h"

#include <fmt/format.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(fs::path file, const std::string& suffix) {
    return file += suffix;
}

/// True for nothing at all at `file`; a dangling link is something.
bool IsMissing(const fs::path& file) {
    std::error_code error;
    return fs::symlink_status(file, error).type() == fs::file_type::not_found;
}

/// A folder, a FIFO, a device or a link to nowhere in a store's place cannot be opened as one.
bool IsFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(fs::status(file, error));
}

/// Renames a database and its journal to a name that no earlier one has taken.
fs::path SetAside(const fs::path& file) {
    fs::path aside = FreeDamagedName(file);
    for (const char* part : {"", "-wal", "-shm"}) {
        if (!IsMissing(WithSuffix(file, part)))
            fs::rename(WithSuffix(file, part), WithSuffix(aside, part));
    }
    return aside;
}

/// A journal of ours is a file. A folder, FIFO or dangling link in its place holds nothing of the
/// store, yet stops SQLite opening it; it goes aside on its own, and the store is read without it.
void SetAsideOddJournal(const fs::path& file) {
    for (const char* part : {"-wal", "-shm"}) {
        const fs::path journal = WithSuffix(file, part);
        if (!IsMissing(journal) && !IsFile(journal))
            SetAsideNoFile(journal);
    }
}

void RemoveQuietly(const fs::path& file) {
    std::error_code ignored;
    for (const char* part : {"", "-journal", "-wal"})
        fs::remove(WithSuffix(file, part), ignored);
}

} // namespace

KeyValueStore::KeyValueStore(fs::path file)
    : m_file(std::move(file)), m_backup(WithSuffix(m_file, ".backup")) {
    Open();
}

KeyValueStore::~KeyValueStore() {
    WritePending();
    if (m_written)
        BackUp();
    SaveHealth::RetryLater(m_file.string(), nullptr);
}

const StoredValue* KeyValueStore::Find(const std::string& key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? nullptr : &entry->second;
}

void KeyValueStore::Set(const std::string& key, StoredValue value) {
    const StoredValue* old = Find(key);
    if (!old || *old != value) {
        m_values[key] = std::move(value);
        m_pending.insert(key);
    }
    WritePending();
}

void KeyValueStore::Remove(const std::string& key) {
    if (m_values.erase(key))
        m_pending.insert(key);
    WritePending();
}

void KeyValueStore::Clear() {
    for (const auto& entry : m_values)
        m_pending.insert(entry.first);
    m_values.clear();
    WritePending();
}

void KeyValueStore::Flush() {
    WritePending();
    try {
        if (m_database)
            m_database->Checkpoint();
    } catch (const StorageError& error) {
        Log::Error("Could not save {}", error.what());
    }
}

void KeyValueStore::Reject(const std::string& reason) {
    m_database.reset();
    m_pending.clear();
    const fs::path aside = SetAside(m_file);
    Log::Warning("Damaged data ({}); the file is kept as {}", reason, aside.string());
    if (m_restored)
        SetAside(m_backup);
    RestoreBackup();
    Open();
}

void KeyValueStore::Open() {
    m_values.clear();
    SetAsideOddJournal(m_file);
    // Only a stop between setting a damaged file aside and copying its last good copy in leaves a
    // copy with no file. Starting afresh then would back the empty store up over that copy.
    if (IsMissing(m_file) && !IsMissing(m_backup)) {
        Log::Warning("{} is missing", m_file.string());
        RestoreBackup();
    }
    if (IsMissing(m_file)) {
        Create();
        return;
    }
    try {
        if (!IsFile(m_file))
            throw DamagedStoreError(fmt::format("{}: is not a file", m_file.string()));
        m_values = Read();
    } catch (const DamagedStoreError& error) {
        Reject(error.what());
    }
}

std::map<std::string, StoredValue> KeyValueStore::Read() {
    try {
        m_database = std::make_unique<Database>(m_file);
        return m_database->ReadAll();
    } catch (const DamagedStoreError&) {
        throw;
    } catch (const StorageError&) {
        // A file that may only be read needs the shared index file.
        m_database = std::make_unique<Database>(m_file, false);
        return m_database->ReadAll();
    }
}

bool KeyValueStore::Create() {
    try {
        auto database = std::make_unique<Database>(m_file);
        database->CreateTable();
        database->ReadAll();
        m_database = std::move(database);
        return true;
    } catch (const StorageError& error) {
        // A half-made file would read as damaged next time.
        RemoveQuietly(m_file);
        Failed(error);
        return false;
    }
}

void KeyValueStore::RestoreBackup() {
    m_restored = false;
    if (IsMissing(m_backup))
        return;
    if (!IsFile(m_backup)) {
        Log::Warning("The last good copy is not a file either; it is kept as {}",
                     SetAside(m_backup).string());
        return;
    }
    std::error_code error;
    fs::copy_file(m_backup, m_file, error);
    if (error) {
        RemoveQuietly(m_file);
        throw StorageError(fmt::format("{}: is damaged, and its last good copy cannot take its "
                                       "place: {}",
                                       m_file.string(), error.message()),
                           error.value());
    }
    m_restored = true;
    Log::Warning("Going back to the last good copy, {}", m_backup.string());
}

void KeyValueStore::WritePending() {
    if (m_pending.empty() && m_database)
        return;
    // A store that found no room for its file makes it now, and then writes all that it holds.
    if (!m_database) {
        if (!Create())
            return;
        for (const auto& entry : m_values)
            m_pending.insert(entry.first);
    }
    try {
        m_database->Write(m_pending, m_values);
    } catch (const StorageError& error) {
        Failed(error);
        return;
    }
    m_pending.clear();
    m_failing = m_restored = false;
    // Not on opening: only a game that writes has shown that it could read what was there.
    if (!std::exchange(m_written, true))
        BackUp();
    SaveHealth::Report(m_file.string(), SaveHealth::Trouble::None);
}

void KeyValueStore::Failed(const StorageError& error) {
    SaveHealth::Report(m_file.string(), SaveHealth::TroubleOf(error.systemError()));
    // The other store may be written first once there is room.
    SaveHealth::RetryLater(m_file.string(), [this] { WritePending(); });
    if (!std::exchange(m_failing, true))
        Log::Error("Could not save {}", error.what());
}

void KeyValueStore::BackUp() {
    const fs::path unfinished = WithSuffix(m_backup, ".new");
    try {
        // A copy that an earlier stop left unfinished is removed. A folder there, or in the last
        // good copy's place, is none of ours, and would keep that copy from ever being made.
        for (const fs::path& entry : {unfinished, m_backup})
            if (fs::is_directory(fs::symlink_status(entry)))
                Log::Warning("{} is not a file; it is kept as {}", entry.string(),
                             SetAside(entry).string());
        fs::remove(unfinished);
        if (!m_database)
            return;
        m_database->CopyTo(unfinished);
        fs::rename(unfinished, m_backup);
    } catch (const std::runtime_error& error) {
        // On a full disk the copy stops half way; what there is of it only takes room.
        std::error_code ignored;
        fs::remove(unfinished, ignored);
        Log::Warning("Could not back up {}", error.what());
    }
}
