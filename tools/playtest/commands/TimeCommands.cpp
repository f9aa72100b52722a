/*
 * Hands a number of seconds from the script to the game as waiting, background time or a restart.
 * Only the restart may omit it, and negative times are refused while the word is read.
 */
#include "playtest/commands/Command.h"

namespace playtest {

Commands TimeCommands() {
    return {
        {"wait", "S", "lets time pass",
         [](Game& game, Arguments& arguments) { game.Wait(arguments.Seconds()); }},
        {"background", "S", "pauses the app while the clock moves on, then resumes it",
         [](Game& game, Arguments& arguments) { game.Background(arguments.Seconds()); }},
        {"relaunch", "[S]", "quits, lets the clock move on, and starts again with the same saves",
         [](Game& game, Arguments& arguments) { game.Relaunch(arguments.Seconds(0)); }},
    };
}

} // namespace playtest
