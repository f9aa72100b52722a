#include "platform/storage/SaveHealth.h"

#include "platform/scene/PerRun.h"

#include <cerrno>
#include <map>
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
