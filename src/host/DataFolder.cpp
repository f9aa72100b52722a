#include "host/DataFolder.h"

#include "platform/core/Log.h"
#include "platform/storage/RewriteFile.h"

#include <fmt/format.h>

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace host {
namespace {

/// Throws when the stores could not be opened in `folder`, before anything is made there.
void CheckLength(const fs::path& folder) {
    std::error_code error;
    fs::path full = fs::weakly_canonical(folder, error);
    if (error)
        full = folder;
    // SQLite refuses a database whose full name, with its links followed, passes 512 bytes. The
    // longest name that the game opens in the folder, "/prefs.db.backup.new", takes 20 of them,
    // and the rest of the margin is kept for names to come.
    if (full.native().size() > DataFolder::kMaxPathBytes)
        throw std::runtime_error(fmt::format("the path of the data folder is too long: {} bytes, "
                                             "where at most {} can be used: {}",
                                             full.native().size(), DataFolder::kMaxPathBytes,
                                             full.string()));
}

/// The descriptor of the folder's lock file, made when missing, or -1.
int OpenLock(const fs::path& folder) {
    const fs::path lock = folder / "lock";
    const int file = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    std::error_code error;
    // A file that cannot be opened may be another copy's lock, and is left alone.
    if (const fs::file_type type = fs::symlink_status(lock, error).type();
        file >= 0 || type == fs::file_type::not_found || type == fs::file_type::regular)
        return file;
    // No game makes a folder or a link to nowhere there; it is kept, and the game goes on.
    const fs::path aside = FreeDamagedName(lock);
    fs::rename(lock, aside, error);
    if (error)
        return file;
    Log::Warning("{} could not be opened; it is kept as {}", lock.string(), aside.string());
    return open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

/// The first folder of `folder`'s path, from the end, that is a link leading nowhere, or nothing.
fs::path DanglingLinkIn(const fs::path& folder) {
    std::error_code error;
    for (fs::path part = folder; !part.empty() && part != part.parent_path();
         part = part.parent_path())
        if (fs::is_symlink(fs::symlink_status(part, error)) &&
            fs::status(part, error).type() == fs::file_type::not_found)
            return part;
    return {};
}

} // namespace

fs::path DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "okandra";
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw std::runtime_error("HOME is not set; name a data folder with --data-dir");
    return fs::path(home) / ".local/share/okandra";
}

DataFolder::DataFolder(const fs::path& path) {
    CheckLength(path);
    std::error_code error;
    fs::create_directories(path, error);
    if (!error && access(path.c_str(), W_OK) == 0)
        m_lockFile = OpenLock(path);
    if (m_lockFile < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        // The system's word for it is "File exists".
        if (const fs::path link = DanglingLinkIn(path); !link.empty())
            throw std::runtime_error(fmt::format("cannot write to the data folder {}: {} is a "
                                                 "link that leads nowhere, to {}",
                                                 path.string(), link.string(),
                                                 fs::read_symlink(link, error).string()));
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", path.string(), reason));
    }

    // Any other error means a file system without locks, which is no reason not to play.
    if (flock(m_lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_lockFile);
        throw std::runtime_error(
            fmt::format("another copy of the game is using the data folder {}", path.string()));
    }
}

DataFolder::~DataFolder() {
    close(m_lockFile);
}

} // namespace host
