#include "platform/storage/KeyValueStore.h"

#include "platform/core/Log.h"
#include "platform/storage/Database.h"
#include "platform/storage/RewriteFile.h"

#include <utility>

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(fs::path file, const std::string& suffix) {
    return file += suffix;
}

/// Renames a database and its journal to a name that no earlier one has taken.
fs::path SetAside(const fs::path& file) {
    fs::path aside = FreeDamagedName(file);
    for (const char* part : {"", "-wal", "-shm"}) {
        if (fs::exists(WithSuffix(file, part)))
            fs::rename(WithSuffix(file, part), WithSuffix(aside, part));
    }
    return aside;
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
    try {
        const bool isNew = !fs::exists(m_file);
        m_database = std::make_unique<Database>(m_file);
        if (isNew)
            m_database->CreateTable();
        m_values = m_database->ReadAll();
    } catch (const DamagedStoreError& error) {
        Reject(error.what());
    }
}

void KeyValueStore::RestoreBackup() {
    m_restored = fs::exists(m_backup);
    if (m_restored) {
        fs::copy_file(m_backup, m_file);
        Log::Warning("Going back to the last good copy, {}", m_backup.string());
    }
}

void KeyValueStore::WritePending() {
    if (m_pending.empty() || !m_database)
        return;
    try {
        m_database->Write(m_pending, m_values);
    } catch (const StorageError& error) {
        if (!std::exchange(m_failing, true))
            Log::Error("Could not save {}", error.what());
        return;
    }
    m_pending.clear();
    m_failing = m_restored = false;
    // Not on opening: only a game that writes has shown that it could read what was there.
    if (!std::exchange(m_written, true))
        BackUp();
}

void KeyValueStore::BackUp() {
    const fs::path unfinished = WithSuffix(m_backup, ".new");
    try {
        fs::remove(unfinished);
        if (!m_database)
            return;
        m_database->CopyTo(unfinished);
        fs::rename(unfinished, m_backup);
    } catch (const std::runtime_error& error) {
        Log::Warning("Could not back up {}", error.what());
    }
}
