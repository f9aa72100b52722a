#include "platform/storage/RewriteFile.h"

#include "platform/core/Log.h"
#include "platform/storage/SaveHealth.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void WriteSynced(const fs::path& file, const char* mode, std::string_view bytes) {
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), mode), std::fclose);
    if (!stream || std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size() ||
        std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
}

} // namespace

void RewriteFileStart(const fs::path& file, std::string_view bytes) {
    const fs::path draft = file.string() + ".tmp";
    // A draft that a stop left behind is overwritten. Anything else in its place, such as a folder
    // or a FIFO, could neither be written nor replaced, and would fail every save; it is kept
    // aside.
    if (const fs::file_status status = fs::symlink_status(draft);
        fs::exists(status) && !fs::is_regular_file(status))
        SetAsideNoFile(draft);
    try {
        const bool exists = fs::exists(file);
        if (exists)
            fs::copy_file(file, draft, fs::copy_options::overwrite_existing);
        WriteSynced(draft, exists ? "r+b" : "wb", bytes);
        fs::rename(draft, file);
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
}

fs::path FreeDamagedName(const fs::path& file) {
    for (int number = 1;; ++number)
        // A dangling link that an earlier damage left there counts as taken.
        if (fs::path name = file.string() + ".damaged-" + std::to_string(number);
            !fs::exists(fs::symlink_status(name)))
            return name;
}

void SetAsideNoFile(const fs::path& file) {
    const fs::path aside = FreeDamagedName(file);
    fs::rename(file, aside);
    Log::Warning("{} is not a file; it is kept as {}", file.string(), aside.string());
}

void KeepDamagedCopy(const fs::path& file) {
    fs::copy_file(file, FreeDamagedName(file));
}
