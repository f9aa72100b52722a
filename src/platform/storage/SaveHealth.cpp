#include "platform/storage/SaveHealth.h"

#include "platform/scene/PerRun.h"

#include <cerrno>
#include <map>
#include <sys/statvfs.h>
#include <utility>

namespace SaveHealth {
namespace {

PerRun<std::map<std::string, Trouble>> troubles;
PerRun<int> failedWrites;
PerRun<std::map<std::string, std::function<void()>>> retries;

} // namespace

void Report(const std::string& store, Trouble trouble) {
    if (trouble == Trouble::None) {
        troubles->erase(store);
        // Those that fail again ask again.
        for (const auto& [name, retry] : std::exchange(*retries, {}))
            retry();
        return;
    }
    (*troubles)[store] = trouble;
    ++*failedWrites;
}

void RetryLater(const std::string& store, std::function<void()> retry) {
    if (retry)
        (*retries)[store] = std::move(retry);
    else
        retries->erase(store);
}

Trouble TroubleOf(int systemError) {
    // EFBIG is what a size limit on the game's files gives.
    const bool full = systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
    return full ? Trouble::Full : Trouble::Unwritable;
}

Trouble TroubleOf(int systemError, const std::filesystem::path& file) {
    const Trouble trouble = TroubleOf(systemError);
    return trouble == Trouble::Full || OutOfRoom(file) ? Trouble::Full : trouble;
}

bool OutOfRoom(const std::filesystem::path& file) {
    // The stores and their copies take a few hundred kilobytes at most, so a disk with less than
    // this left cannot be counted on to take the next write.
    constexpr unsigned long long kLowBytes = 1 << 20;
    struct statvfs disk {};
    if (statvfs(file.parent_path().c_str(), &disk) != 0)
        return false;
    // Some file systems have no fixed number of inodes, and give 0 for it.
    return static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < kLowBytes ||
           (disk.f_files > 0 && disk.f_favail == 0);
}

Trouble Current() {
    Trouble worst = Trouble::None;
    for (const auto& [store, trouble] : *troubles)
        if (worst != Trouble::Full)
            worst = trouble;
    return worst;
}

int FailedWrites() {
    return failedWrites;
}

} // namespace SaveHealth
