#include "platform/storage/KeyValueStore.h"

#include "platform/core/Log.h"
#include "platform/storage/Database.h"
#include "platform/storage/PlaceFile.h"
#include "platform/storage/RewriteFile.h"
#include "platform/storage/SaveHealth.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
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

/// Renames a database and its journals to a name that no earlier one has taken.
fs::path SetAside(const fs::path& file) {
    fs::path aside = FreeDamagedName(file);
    for (const char* part : {"", "-journal", "-wal", "-shm"}) {
        if (!IsMissing(WithSuffix(file, part)))
            fs::rename(WithSuffix(file, part), WithSuffix(aside, part));
    }
    return aside;
}

/// SQLite opens whatever it finds where it keeps a store's journals: a FIFO there holds it up for
/// ever, a link sends its writes elsewhere, and a folder or a socket stops it. None of them holds
/// anything of the store, so each goes aside unopened and the store is read without it. So does a
/// file with a second name, whose every change would change another file too.
void SetAsideOddJournals(const fs::path& file) {
    for (const char* part : {"-journal", "-wal", "-shm"}) {
        const fs::path journal = WithSuffix(file, part);
        struct stat status {};
        if (lstat(journal.c_str(), &status) != 0 ||
            (S_ISREG(status.st_mode) && status.st_nlink == 1))
            continue;
        try {
            SetAsideNoFile(journal);
        } catch (const std::system_error& error) {
            throw StorageError(fmt::format("{}: is no file of the store's, and cannot be moved "
                                           "aside ({})",
                                           journal.string(), error.code().message()),
                               error.code().value());
        }
    }
}

/// SQLite would say only that it cannot open the store. A last good copy that may not be read
/// could hold more than the store, so it may not be written over either.
void CheckReadable(const fs::path& file) {
    for (const char* part : {"", "-journal", "-wal", ".backup"}) {
        const fs::path entry = WithSuffix(file, part);
        if (IsFile(entry) && access(entry.c_str(), R_OK) != 0) {
            const int error = errno;
            throw StorageError(
                fmt::format("{}: may not be read ({})", entry.string(), std::strerror(error)),
                error);
        }
    }
}

/// Sets a damaged store or copy aside and says where it is kept.
void KeepDamaged(const fs::path& file, const std::string& reason) {
    Log::Warning("Damaged data ({}); the file is kept as {}", reason, SetAside(file).string());
}

bool IsEmptyOrMissing(const fs::path& file) {
    std::error_code error;
    return !IsFile(file) || fs::file_size(file, error) == 0;
}

void RemoveQuietly(const fs::path& file) {
    std::error_code ignored;
    for (const char* part : {"", "-journal", "-wal"})
        fs::remove(WithSuffix(file, part), ignored);
}

/// A kill while a damaged store was set aside can leave a journal of it beside the store that is
/// gone. SQLite would roll it into the copy that takes the store's place, so it goes aside too.
void SetAsideLeftJournals(const fs::path& file) {
    for (const char* part : {"-journal", "-wal", "-shm"}) {
        const fs::path journal = WithSuffix(file, part);
        if (IsMissing(journal))
            continue;
        const fs::path aside = FreeDamagedName(journal);
        fs::rename(journal, aside);
        Log::Warning("{} belongs to no store; it is kept as {}", journal.string(), aside.string());
    }
}

/// The sound values of `database`, with what is wrong with each damaged one in `damaged`.
Database::Values ReadSound(Database& database, std::map<std::string, std::string>& damaged) {
    Database::Values values = database.ReadAll();
    damaged = database.damaged();
    return values;
}

} // namespace

KeyValueStore::KeyValueStore(fs::path file)
    : m_file(std::move(file)), m_backup(WithSuffix(m_file, ".backup")) {
    Open();
}

KeyValueStore::~KeyValueStore() {
    WritePending();
    if (m_written)
        TryBackUp();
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

const StoredValue* KeyValueStore::Mend(const std::string& key,
                                       const std::function<bool(const StoredValue&)>& sound,
                                       const std::string& reason) {
    // A value older than the newest copy never comes back where that copy's value is sound.
    const Values newest = ReadBackup(false);
    const StoredValue* mended = nullptr;
    for (const Values* copy : std::array<const Values*, 2>{&newest, &m_openingCopy}) {
        const auto entry = copy->find(key);
        if (entry != copy->end() && sound(entry->second)) {
            mended = &entry->second;
            break;
        }
    }
    Log::Warning("Damaged data ({}: {}); {}", m_file.string(), reason,
                 mended ? "its last good copy's value takes its place" : "it is dropped");
    if (mended)
        Set(key, *mended);
    else
        Remove(key);
    return Find(key);
}

void KeyValueStore::Reject(const std::string& reason) {
    m_database.reset();
    m_pending.clear();
    if (IsMissing(m_file))
        Log::Warning("Damaged data ({})", reason);
    else
        KeepDamaged(m_file, reason);
    if (m_restored)
        Log::Warning("Its last good copy is damaged too; it is kept as {}",
                     SetAside(m_backup).string());
    // What is made now holds less than the damaged file did; it never becomes the last good copy.
    if (!IsFile(m_backup))
        m_sound = false;
    if (RestoreBackup())
        Open();
}

void KeyValueStore::Open() {
    m_values.clear();
    m_openingCopy.clear();
    m_pending.clear();
    m_database.reset();
    SetAsideOddJournals(m_file);
    // Only a stop between setting a damaged file aside and copying its last good copy in leaves a
    // copy with no file. Starting afresh then would back the empty store up over that copy.
    if (IsMissing(m_file) && !IsMissing(m_backup)) {
        Log::Warning("{} is missing", m_file.string());
        if (!RestoreBackup())
            return;
    }
    if (IsMissing(m_file)) {
        Create();
        return;
    }
    try {
        if (!IsFile(m_file))
            throw DamagedStoreError(fmt::format("{}: is not a file", m_file.string()));
        Damage damaged;
        m_values = Read(damaged);
        MendFromBackup(damaged);
    } catch (const DamagedStoreError& error) {
        Reject(error.what());
    }
}

KeyValueStore::Values KeyValueStore::Read(Damage& damaged) {
    CheckReadable(m_file);
    try {
        m_database = std::make_unique<Database>(m_file);
        return ReadSound(*m_database, damaged);
    } catch (const DamagedStoreError&) {
        throw;
    } catch (const StorageError& error) {
        m_database.reset();
        // With no room for its journal, the store is read as it lies, and opened for writing by
        // the first change that finds room. A journal with changes in it cannot be passed over.
        if (SaveHealth::TroubleOf(error.systemError(), m_file) == SaveHealth::Trouble::Full &&
            IsEmptyOrMissing(WithSuffix(m_file, "-wal")) &&
            IsEmptyOrMissing(WithSuffix(m_file, "-journal"))) {
            Database snapshot(m_file, Database::Access::Snapshot);
            auto values = ReadSound(snapshot, damaged);
            Failed(error);
            return values;
        }
        // A file that may only be read needs the shared index file.
        m_database = std::make_unique<Database>(m_file, Database::Access::Shared);
        return ReadSound(*m_database, damaged);
    }
}

void KeyValueStore::MendFromBackup(const Damage& damaged) {
    // A store that is its last good copy has nothing better to mend its damage from.
    m_openingCopy = m_restored ? m_values : ReadBackup(true);
    for (const auto& [key, problem] : damaged) {
        const auto good = m_openingCopy.find(key);
        Log::Warning("Damaged data ({}: \"{}\" {}); {}", m_file.string(), key, problem,
                     good != m_openingCopy.end() ? "its last good copy's value takes its place"
                                                 : "it is dropped");
        if (good != m_openingCopy.end())
            m_values[key] = good->second;
        m_pending.insert(key);
    }
    for (const auto& [key, value] : m_openingCopy) {
        if (m_values.contains(key) || damaged.contains(key))
            continue;
        Log::Warning("Damaged data ({}: has lost \"{}\", which its last good copy holds); it "
                     "is taken from there",
                     m_file.string(), key);
        m_values[key] = value;
        m_pending.insert(key);
    }
}

KeyValueStore::Values KeyValueStore::ReadBackup(bool setAsideDamage) {
    if (!IsFile(m_backup))
        return {};
    try {
        return Database(m_backup, Database::Access::Snapshot).ReadAll();
    } catch (const DamagedStoreError& damage) {
        // The file is sound, but may lack what the copy held: the copy is kept, not written over.
        if (setAsideDamage)
            KeepDamaged(m_backup, damage.what());
    } catch (const StorageError&) {
        // The next copy takes its place; the file is sound.
    }
    return {};
}

bool KeyValueStore::Create() {
    try {
        SetAsideOddJournals(m_file);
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

bool KeyValueStore::Attach() {
    // A store that found no room for its file makes it now, and then writes all that it holds.
    if (IsMissing(m_file)) {
        if (!Create())
            return false;
        for (const auto& entry : m_values)
            m_pending.insert(entry.first);
        return true;
    }
    // One read as it lay, for want of room for its journal, holds what the file holds.
    try {
        SetAsideOddJournals(m_file);
        auto database = std::make_unique<Database>(m_file);
        database->ReadAll();
        m_database = std::move(database);
        return true;
    } catch (const StorageError& error) {
        Failed(error);
        return false;
    }
}

bool KeyValueStore::RestoreBackup() {
    m_restored = false;
    if (IsMissing(m_backup))
        return true;
    if (!IsFile(m_backup)) {
        Log::Warning("The last good copy is not a file either; it is kept as {}",
                     SetAside(m_backup).string());
        m_sound = false;
        return true;
    }
    std::error_code error;
    try {
        SetAsideLeftJournals(m_file);
        PlaceFile::Copy(m_backup, m_file);
    } catch (const std::system_error& failure) {
        error = failure.code();
    }
    if (!error) {
        m_restored = true;
        Log::Warning("Going back to the last good copy, {}", m_backup.string());
        return true;
    }
    RemoveQuietly(m_file);
    // The game plays on from the copy where it lies, and makes the file from it with the first
    // change that finds room. Until then the copy stays as it is.
    try {
        // Its damaged values alone are left out; they have nowhere better to come from.
        m_values = Database(m_backup, Database::Access::Snapshot).ReadAll();
        m_openingCopy = m_values;
    } catch (const DamagedStoreError& damage) {
        KeepDamaged(m_backup, damage.what());
        m_sound = false;
        return true;
    } catch (const StorageError& unreadable) {
        throw StorageError(fmt::format("{}: is damaged, and its last good copy can neither take "
                                       "its place ({}) nor be read ({})",
                                       m_file.string(), error.message(), unreadable.what()),
                           error.value());
    }
    m_restored = true;
    Log::Warning("Playing on from the last good copy, {}, as it lies", m_backup.string());
    Failed(StorageError(fmt::format("{}: its last good copy cannot take its place ({})",
                                    m_file.string(), error.message()),
                        error.value()));
    return false;
}

void KeyValueStore::WritePending() {
    if (m_pending.empty() && m_database)
        return;
    if (!m_database && !Attach())
        return;
    std::set<std::string> removals;
    for (const std::string& key : m_pending)
        if (!m_values.contains(key))
            removals.insert(key);
    try {
        if (removals.empty())
            m_database->Write(m_pending, m_values);
        else
            WriteRemovals(removals);
    } catch (const StorageError& error) {
        Failed(error);
        return;
    }
    m_pending.clear();
    m_failing = m_restored = false;
    // Not on opening: only a game that writes has shown that it could read what was there.
    if (!std::exchange(m_written, true) && removals.empty())
        TryBackUp();
    SaveHealth::Report(m_file.string(), SaveHealth::Trouble::None);
}

void KeyValueStore::WriteRemovals(const std::set<std::string>& removals) {
    // A key that the file lacks and the last good copy holds is damage, so the copy is made just
    // before the keys go and again just after. A stop in between loses the removal and no more.
    std::set<std::string> changes;
    std::ranges::set_difference(m_pending, removals, std::inserter(changes, changes.end()));
    m_database->Write(changes, m_values);
    m_pending = removals;
    BackUp();
    m_database->Write(removals, m_values);
    TryBackUp();
}

void KeyValueStore::Failed(const StorageError& error) {
    SaveHealth::Report(m_file.string(), SaveHealth::TroubleOf(error.systemError(), m_file));
    // The other store may be written first once there is room.
    SaveHealth::RetryLater(m_file.string(), [this] { WritePending(); });
    if (!std::exchange(m_failing, true))
        Log::Error("Could not save {}", error.what());
}

void KeyValueStore::BackUp() {
    if (!m_sound || !m_database)
        return;
    const fs::path unfinished = PlaceFile::DraftOf(m_backup);
    try {
        // A folder in the last good copy's place is none of ours, and would keep that copy from
        // ever being made. So would one where it is drafted, which ClearDraft sets aside.
        if (fs::is_directory(fs::symlink_status(m_backup)))
            Log::Warning("{} is not a file; it is kept as {}", m_backup.string(),
                         SetAside(m_backup).string());
        PlaceFile::ClearDraft(m_backup);
        SetAsideOddJournals(unfinished);
        RemoveQuietly(unfinished); // The journals of a copy that a kill left unfinished.
        m_database->CopyTo(unfinished);
        // VACUUM INTO syncs its output only as far as the store's own setting asks; the copy is
        // synced here whatever that is.
        PlaceFile::Draft(unfinished, m_backup);
    } catch (const std::runtime_error& error) {
        // On a full disk the copy stops half way; what there is of it only takes room.
        std::error_code ignored;
        fs::remove(unfinished, ignored);
        const auto* system = dynamic_cast<const std::system_error*>(&error);
        const auto* storage = dynamic_cast<const StorageError*>(&error);
        throw StorageError(error.what(), storage  ? storage->systemError()
                                         : system ? system->code().value()
                                                  : 0);
    }
}

void KeyValueStore::TryBackUp() {
    try {
        BackUp();
    } catch (const StorageError& error) {
        Log::Warning("Could not back up {}", error.what());
    }
}
