#include "platform/storage/Database.h"

#include <cerrno>
#include <fmt/format.h>
#include <sqlite3.h>

class Database::Statement {
public:
    Statement(Database& database, const char* sql) : m_database(database) {
        database.Check(sqlite3_prepare_v2(database.m_handle.get(), sql, -1, &m_handle, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_handle); }

    void Bind(int index, int64_t value) {
        m_database.Check(sqlite3_bind_int64(m_handle, index, value));
    }
    void Bind(int index, double value) {
        m_database.Check(sqlite3_bind_double(m_handle, index, value));
    }
    void Bind(int index, const std::string& value) {
        m_database.Check(sqlite3_bind_text64(m_handle, index, value.data(), value.size(),
                                             SQLITE_TRANSIENT, SQLITE_UTF8));
    }

    /// True while there is a row to read.
    bool Step() { return m_database.Check(sqlite3_step(m_handle)) == SQLITE_ROW; }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_handle, column));
        return text ? std::string(text, sqlite3_column_bytes(m_handle, column)) : "";
    }

    /// A store holds integers, floats and text alone: a blob or a NULL is none of ours.
    StoredValue Value(int column) {
        switch (sqlite3_column_type(m_handle, column)) {
        case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(m_handle, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(m_handle, column);
        case SQLITE_TEXT: return Text(column);
        default:
            throw DamagedStoreError(fmt::format("{}: holds a value of no kind that it stores",
                                                m_database.m_file.string()));
        }
    }

private:
    Database& m_database;
    sqlite3_stmt* m_handle = nullptr;
};

namespace {

/// All that a store holds. Another shape of table, or a trigger or view beside it, is not ours.
constexpr const char* kTable = "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

/// `file` as SQLite is to open it whatever its name holds: an absolute path in a `file:` URI with
/// an empty host, every byte escaped but the unreserved ones and '/'. Unescaped, a folder named
/// "//x" would be read as a host, and "file:x", "?", "#" or "%" as parts of a URI.
std::string UriOf(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (error)
        throw StorageError(fmt::format("{}: {}", file.string(), error.message()), error.value());
    std::string uri = "file://";
    for (const unsigned char c : absolute.native()) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~' || c == '/';
        uri += unreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return uri;
}

} // namespace

Database::Database(const std::filesystem::path& file, Access access)
    : m_file(file), m_access(access), m_handle(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    // A snapshot is opened as a file that nothing changes, so that SQLite looks for no journal.
    const bool snapshot = access == Access::Snapshot;
    const std::string uri = UriOf(file) + (snapshot ? "?immutable=1" : "");
    const int result = sqlite3_open_v2(
        uri.c_str(), &handle,
        (snapshot ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
            SQLITE_OPEN_URI,
        nullptr);
    m_handle.reset(handle);
    Check(result);
    // The data folder has one user, so the journal's index can live in memory: a store then opens
    // and reads on a full disk, where the shared index file cannot be made.
    if (access == Access::Exclusive)
        Execute("PRAGMA locking_mode = EXCLUSIVE");
}

void Database::CreateTable() {
    Execute(kTable);
}

Database::Values Database::ReadAll() {
    {
        Statement check(*this, "PRAGMA quick_check");
        if (!check.Step() || check.Text(0) != "ok")
            throw DamagedStoreError(fmt::format("{}: failed its check", m_file.string()));
        CheckSchema();
    }
    if (m_access != Access::Snapshot)
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");

    Values values;
    Statement rows(*this, "SELECT key, value FROM entries");
    while (rows.Step())
        values[rows.Text(0)] = rows.Value(1);
    return values;
}

void Database::CheckSchema() {
    Statement schema(*this, "SELECT sql FROM sqlite_schema");
    // A file cut down to nothing passes for an empty database.
    if (!schema.Step())
        throw DamagedStoreError(fmt::format("{}: has lost its table", m_file.string()));
    if (schema.Text(0) != kTable || schema.Step())
        throw DamagedStoreError(
            fmt::format("{}: holds tables or triggers of another shape", m_file.string()));
}

void Database::Write(const std::set<std::string>& keys, const Values& values) {
    Execute("BEGIN");
    try {
        for (const std::string& key : keys) {
            const auto entry = values.find(key);
            const bool present = entry != values.end();
            Statement change(*this, present ? "REPLACE INTO entries VALUES (?1, ?2)"
                                            : "DELETE FROM entries WHERE key = ?1");
            change.Bind(1, key);
            if (present)
                std::visit([&](const auto& value) { change.Bind(2, value); }, entry->second);
            change.Step();
        }
        Execute("COMMIT");
    } catch (const StorageError&) {
        // Fails harmlessly when SQLite has rolled back by itself, as it may on a full disk.
        sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Checkpoint() {
    Execute("PRAGMA wal_checkpoint");
}

void Database::CopyTo(const std::filesystem::path& copy) {
    Statement vacuum(*this, "VACUUM INTO ?1");
    vacuum.Bind(1, UriOf(copy));
    vacuum.Step();
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(m_handle.get(), sql, nullptr, nullptr, nullptr));
}

int Database::Check(int result) const {
    const int lastErrno = errno;
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    const auto message = fmt::format("{}: {}", m_file.string(), sqlite3_errmsg(m_handle.get()));
    // Our SQL is fixed, so a plain error means that the file's schema or format is not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw DamagedStoreError(message);
    // SQLite keeps the errno of only some failures; that of a failed write is still in errno.
    const int error = sqlite3_system_errno(m_handle.get());
    throw StorageError(message, (result & 0xff) == SQLITE_FULL ? ENOSPC
                                : error                        ? error
                                                               : lastErrno);
}
