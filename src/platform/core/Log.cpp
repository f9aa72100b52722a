/*
 * Writes each line to stderr or to the redirection, one at a time under a single lock.
 */
#include "platform/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace Log {
namespace {

// Guards the redirection and also the logger, whose sink has no lock of its own. It is held while
// a redirection runs, so that function must not log or redirect itself.
std::mutex mutex;
std::function<void(Level, const std::string&)> redirection;

spdlog::logger OpenStderr() {
    spdlog::logger logger("okandra", std::make_shared<spdlog::sinks::stderr_sink_st>());
    logger.set_pattern("%T.%e %L %v");
    return logger;
}

} // namespace

void Write(Level level, const std::string& line) {
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    static spdlog::logger logger = OpenStderr();

    const std::lock_guard lock(mutex);
    if (redirection)
        redirection(level, line);
    else
        logger.log(kLevels.at(static_cast<size_t>(level)), line);
}

void Redirect(std::function<void(Level, const std::string&)> sink) {
    const std::lock_guard lock(mutex);
    redirection = std::move(sink);
}

} // namespace Log
