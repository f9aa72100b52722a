#pragma once

#include <iosfwd>
#include <string>

namespace playtest {

class Game;

/// Carries out one command a line. Throws a Failure that names the line which went wrong.
void RunScript(Game& game, std::istream& script, const std::string& scriptName);

/// Every command with what it does, for `--help`.
std::string DescribeCommands();

} // namespace playtest
