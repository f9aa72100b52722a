#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>

/// The game's log, written to stderr. Safe to call from any thread.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& line);

/// Sends the lines to `sink` instead of stderr; an empty one brings stderr back.
void Redirect(std::function<void(Level, const std::string&)> sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log
