#pragma once

#include "host/Window.h"

#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

/// What the game's and the playtest tool's `main` have in common.
namespace host {

/// Adds `--size WxH`.
void AddSizeOption(CLI::App& app, WindowOptions& window);

/// Reads the options and calls `run`. Gives the exit code: 0, 1 when `run` threw, or 2 for a wrong
/// option. Either failure is printed as one line.
int RunProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& run);

} // namespace host
