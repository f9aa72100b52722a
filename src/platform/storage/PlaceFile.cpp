#include "platform/storage/PlaceFile.h"

#include "platform/core/Descriptor.h"
#include "platform/core/Log.h"
#include "platform/storage/RewriteFile.h"
#include "platform/storage/SaveHealth.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace PlaceFile {
namespace {

[[noreturn]] void Fail(const char* what, const fs::path& file, int error = errno) {
    throw std::system_error(error, std::generic_category(), what + (" " + file.string()));
}

void WriteAll(int out, const char* data, size_t size, const fs::path& file) {
    while (size > 0) {
        const ssize_t count = write(out, data, size);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            Fail("cannot write", file, count == 0 ? EIO : errno);
        data += count;
        size -= static_cast<size_t>(count);
    }
}

void CopyAll(int in, int out, const fs::path& source, const fs::path& file) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = read(in, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            Fail("cannot read", source);
        if (count == 0)
            return;
        WriteAll(out, buffer, static_cast<size_t>(count), file);
    }
}

/// Without this, a power cut just after the rename can bring back the old name's file, or none.
void SyncFolderOf(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot sync a folder (EINVAL), and then need not. The file is in place
    // either way, so that a failure here is told and no more.
    if (!opened || (fsync(opened.get()) != 0 && errno != EINVAL))
        Log::Warning("The folder of {} could not be synced: {}", file.string(),
                     std::strerror(errno));
}

/// Makes `file`'s draft with `fill`, with `mode` or as any new file, and renames it into place.
void Place(const fs::path& file, std::optional<mode_t> mode,
           const std::function<void(int out)>& fill) {
    const fs::path draft = ClearDraft(file);
    try {
        // Owner-only until it has its mode: no one else reads half a copy of a store.
        Descriptor out(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            mode ? S_IRUSR | S_IWUSR : 0666));
        if (!out)
            Fail("cannot write", file);
        if (mode && fchmod(out.get(), *mode) != 0)
            Fail("cannot set the mode of", file);
        fill(out.get());
        if (fsync(out.get()) != 0 || out.Close() != 0)
            Fail("cannot write", file);
        if (rename(draft.c_str(), file.c_str()) != 0)
            Fail("cannot put in place", file);
    } catch (const std::system_error& error) {
        // A copy cut short by a full disk comes back as an I/O error. The room is looked at while
        // the draft still takes it.
        const bool full =
            SaveHealth::TroubleOf(error.code().value()) != SaveHealth::Trouble::Full &&
            SaveHealth::OutOfRoom(file);
        std::error_code ignored;
        fs::remove(draft, ignored);
        if (full)
            throw std::system_error(ENOSPC, std::generic_category(),
                                    "cannot write " + file.string() + " (" + error.what() + ")");
        throw;
    }
    SyncFolderOf(file);
}

} // namespace

fs::path DraftOf(const fs::path& file) {
    return file.string() + ".new";
}

fs::path ClearDraft(const fs::path& file) {
    fs::path draft = DraftOf(file);
    struct stat status {};
    if (lstat(draft.c_str(), &status) != 0)
        return draft;
    if (!S_ISREG(status.st_mode))
        SetAsideNoFile(draft);
    else if (unlink(draft.c_str()) != 0)
        Fail("cannot remove", draft);
    return draft;
}

void Bytes(const fs::path& file, std::string_view bytes) {
    struct stat status {};
    std::optional<mode_t> mode;
    if (stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        mode = status.st_mode & 07777;
    Place(file, mode, [&](int out) { WriteAll(out, bytes.data(), bytes.size(), file); });
}

void Copy(const fs::path& source, const fs::path& file) {
    // O_NONBLOCK: a FIFO in the source's place would hold the game until something wrote to it.
    const Descriptor in(open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!in || fstat(in.get(), &status) != 0)
        Fail("cannot read", source);
    if (!S_ISREG(status.st_mode))
        Fail("cannot copy", source, EINVAL);
    Place(file, status.st_mode & 07777, [&](int out) { CopyAll(in.get(), out, source, file); });
}

void Draft(const fs::path& draft, const fs::path& file) {
    try {
        Descriptor written(open(draft.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (!written || fsync(written.get()) != 0 || written.Close() != 0)
            Fail("cannot write", file);
        if (rename(draft.c_str(), file.c_str()) != 0)
            Fail("cannot put in place", file);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    SyncFolderOf(file);
}

} // namespace PlaceFile
