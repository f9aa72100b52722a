#include "platform/scene/PerRun.h"

#include <vector>

namespace {

// A function, since the statics that register here may be initialised before this file's.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void AddRunReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetRunStatics() {
    for (const auto& reset : Resets())
        reset();
}
