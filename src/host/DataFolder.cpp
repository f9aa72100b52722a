#include "host/DataFolder.h"

#include <fmt/format.h>

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace host {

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
    std::error_code error;
    fs::create_directories(path, error);
    if (!error && access(path.c_str(), W_OK) == 0)
        m_lockFile = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_lockFile < 0)
        throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}",
                                             path.string(),
                                             error ? error.message() : std::strerror(errno)));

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
