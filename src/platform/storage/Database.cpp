#include "platform/storage/Database.h"

#include <bit>
#include <cerrno>
#include <fmt/format.h>
#include <optional>
#include <sqlite3.h>
#include <type_traits>
#include <vector>
#include <zlib.h>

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

    /// A store holds integers, floats and text alone: a blob or a NULL is none of ours, and empty.
    std::optional<StoredValue> Value(int column) {
        switch (sqlite3_column_type(m_handle, column)) {
        case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(m_handle, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(m_handle, column);
        case SQLITE_TEXT: return Text(column);
        default: return std::nullopt;
        }
    }

    bool IsText(int column) { return sqlite3_column_type(m_handle, column) == SQLITE_TEXT; }

    /// Empty for anything but an integer.
    std::optional<int64_t> Integer(int column) {
        if (sqlite3_column_type(m_handle, column) != SQLITE_INTEGER)
            return std::nullopt;
        return sqlite3_column_int64(m_handle, column);
    }

private:
    Database& m_database;
    sqlite3_stmt* m_handle = nullptr;
};

namespace {

/// All that a store holds. Another shape of table, or a trigger or view beside it, is not ours.
/// The checksum is last so that a store of the older shape gains it with one ALTER TABLE, which
/// leaves exactly this text in the schema.
constexpr const char* kTable =
    "CREATE TABLE entries (key TEXT PRIMARY KEY, value, checksum INTEGER) WITHOUT ROWID";
/// The shape of the stores written before there were checksums: read as they are.
constexpr const char* kUncheckedTable =
    "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

void AddToChecksum(uLong& checksum, std::string_view bytes) {
    checksum = crc32_z(checksum, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

template <class Number>
void AddNumberToChecksum(uLong& checksum, Number number) {
    // Little-endian whatever the machine, so that a store moved to another one still checks.
    auto bits = std::bit_cast<uint64_t>(number);
    char bytes[8];
    for (char& byte : bytes) {
        byte = static_cast<char>(bits & 0xff);
        bits >>= 8;
    }
    AddToChecksum(checksum, {bytes, sizeof bytes});
}

/// SQLite checks the structure of its pages, not the bytes of a row. This covers the key, the
/// kind of the value and the value itself, so that a flipped bit in any of them, such as one that
/// turns a field name in a record into another, is caught. The bytes summed: the key's length (8,
/// little-endian), the key, 'i', 'f' or 't' for the kind, then the value (8 bytes little-endian for
/// a number, the text as it is).
int64_t ChecksumOf(const std::string& key, const StoredValue& value) {
    uLong checksum = crc32_z(0, nullptr, 0);
    AddNumberToChecksum(checksum, static_cast<uint64_t>(key.size()));
    AddToChecksum(checksum, key);
    const char kind = "ift"[value.index()];
    AddToChecksum(checksum, {&kind, 1});
    std::visit(
        [&](const auto& typed) {
            if constexpr (std::is_same_v<std::decay_t<decltype(typed)>, std::string>)
                AddToChecksum(checksum, typed);
            else
                AddNumberToChecksum(checksum, typed);
        },
        value);
    return static_cast<int64_t>(checksum);
}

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
    m_unchecked = false;
    m_shapeKnown = true;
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
    m_damaged.clear();
    std::set<std::string> strayKeys;
    Statement rows(*this, m_unchecked ? "SELECT key, value FROM entries"
                                      : "SELECT key, value, checksum FROM entries");
    while (rows.Step()) {
        // One flipped bit turns a key's text into a blob of the same bytes, which its checksum
        // cannot tell. No write of the key replaces such a row: read as the key, it would bring its
        // old value back after each later write. It is damage, of the key only where no text row
        // holds it, and the next write deletes it. (Asked before the key is read as text, which
        // changes what SQLite says its kind is.)
        const bool textKey = rows.IsText(0);
        std::string key = rows.Text(0);
        if (!textKey) {
            strayKeys.insert(std::move(key));
            continue;
        }
        std::optional<StoredValue> value = rows.Value(1);
        if (!value)
            m_damaged[key] = "holds a value of no kind that a store holds";
        else if (!m_unchecked && rows.Integer(2) != ChecksumOf(key, *value))
            m_damaged[key] = "fails its checksum";
        else
            values[std::move(key)] = std::move(*value);
    }
    for (const std::string& key : strayKeys)
        if (!values.contains(key) && !m_damaged.contains(key))
            m_damaged[key] = "is stored under a key that is no text";
    m_strayKeys = !strayKeys.empty();
    return values;
}

void Database::CheckSchema() {
    Statement schema(*this, "SELECT sql FROM sqlite_schema");
    // A file cut down to nothing passes for an empty database.
    if (!schema.Step())
        throw DamagedStoreError(fmt::format("{}: has lost its table", m_file.string()));
    const std::string table = schema.Text(0);
    if ((table != kTable && table != kUncheckedTable) || schema.Step())
        throw DamagedStoreError(
            fmt::format("{}: holds tables or triggers of another shape", m_file.string()));
    m_unchecked = table == kUncheckedTable;
    m_shapeKnown = true;
}

void Database::AddChecksums() {
    std::vector<std::pair<std::string, StoredValue>> rows;
    {
        // A row whose key is no text goes with this write; its checksum would land on the key's.
        Statement select(*this, "SELECT key, value FROM entries WHERE typeof(key) = 'text'");
        while (select.Step())
            if (std::optional<StoredValue> value = select.Value(1))
                rows.emplace_back(select.Text(0), std::move(*value));
    }
    Execute("ALTER TABLE entries ADD COLUMN checksum INTEGER");
    // A value of no kind that a store holds keeps no checksum, and so still reads as damaged.
    for (const auto& [key, value] : rows) {
        Statement update(*this, "UPDATE entries SET checksum = ?2 WHERE key = ?1");
        update.Bind(1, key);
        update.Bind(2, ChecksumOf(key, value));
        update.Step();
    }
}

void Database::Write(const std::set<std::string>& keys, const Values& values) {
    if (!m_shapeKnown)
        CheckSchema();
    Execute("BEGIN");
    try {
        // A store of the older shape gains a checksum for every row with its first write.
        if (m_unchecked)
            AddChecksums();
        if (m_strayKeys)
            Execute("DELETE FROM entries WHERE typeof(key) <> 'text'");
        for (const std::string& key : keys) {
            const auto entry = values.find(key);
            const bool present = entry != values.end();
            Statement change(*this, present ? "REPLACE INTO entries VALUES (?1, ?2, ?3)"
                                            : "DELETE FROM entries WHERE key = ?1");
            change.Bind(1, key);
            if (present) {
                std::visit([&](const auto& value) { change.Bind(2, value); }, entry->second);
                change.Bind(3, ChecksumOf(key, entry->second));
            }
            change.Step();
        }
        Execute("COMMIT");
        m_unchecked = m_strayKeys = false;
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
