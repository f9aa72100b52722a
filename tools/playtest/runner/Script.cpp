/*
 * Reads a script line by line, finds the command each line names and runs it against the game.
 * RunLine does the work for one line, and RunScript adds the place to whatever error comes out and
 * stops there. The same command table serves both running and the help text.
 */
#include "playtest/runner/Script.h"

#include "playtest/commands/Command.h"

#include <fmt/format.h>

#include <algorithm>

namespace playtest {
namespace {

const Commands& AllCommands() {
    // Built on first use and not changed afterwards, so iterators into it stay valid. If two
    // topics shared a name, the earlier one would be found.
    static const Commands all = [] {
        Commands commands;
        for (const Commands& topic :
             {TimeCommands(), ScreenCommands(), JourneyCommands(), DrivingCommands(),
              SetUpCommands(), CaptureCommands(), StateCommands(), MonkeyCommands()})
            commands.insert(commands.end(), topic.begin(), topic.end());
        return commands;
    }();
    return all;
}

void RunLine(Game& game, const std::string& line) {
    Arguments arguments(line);
    // Blank lines do nothing, but RunScript still counts them, so reported numbers match the
    // script.
    if (arguments.Left() == 0)
        return;
    const std::string name = arguments.Text();
    const auto command = std::ranges::find(AllCommands(), name, &Command::name);
    if (command == AllCommands().end())
        throw Failure("there is no such command");
    // Preferences at the top of a script are in place before the game first reads them.
    if (name != "pref")
        game.Boot();
    command->run(game, arguments);
    game.ThrowIfBroken();
    // Only the command knows how many words it takes, so this comes after it has run; its effects
    // stand even when the line is rejected.
    if (arguments.Left() > 0)
        throw Failure(fmt::format("too many words for `{} {}`", name, command->parameters));
}

} // namespace

void RunScript(Game& game, std::istream& script, const std::string& scriptName) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            RunLine(game, line);
        } catch (const std::exception& error) {
            // Indentation is dropped for the message: a bad third line of script `a` reads `a:3:
            // wait x: reason`.
            line.erase(0, line.find_first_not_of(' '));
            throw Failure(fmt::format("{}:{}: {}: {}", scriptName, number, line, error.what()));
        }
    }
}

std::string DescribeCommands() {
    std::string text = "Commands, one to a line (S is seconds, # starts a comment):\n";
    // Pads name and parameters to 32 characters so the help texts line up; longer ones push theirs
    // to the right.
    for (const Command& command : AllCommands())
        text += fmt::format("  {:<32} {}\n", command.name + " " + command.parameters, command.help);
    return text;
}

} // namespace playtest
