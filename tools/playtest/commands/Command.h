#pragma once

#include "playtest/runner/Arguments.h"
#include "playtest/runner/Game.h"

namespace playtest {

/// How long a command waits for something unless the script says otherwise, in seconds.
inline constexpr double kPatience = 30;

/// A row of the script language. `run` throws a Failure when it cannot do what it says.
struct Command {
    std::string name;
    std::string parameters;
    std::string help;
    void (*run)(Game&, Arguments&);
};

using Commands = std::vector<Command>;

// One table to a topic, each at the end of the file of that name.
Commands TimeCommands();
Commands ScreenCommands();
Commands JourneyCommands();
Commands DrivingCommands();
Commands SetUpCommands();
Commands CaptureCommands();
Commands StateCommands();
Commands MonkeyCommands();

} // namespace playtest
