// Plays the real game from a script, on simulated time.

#include "host/CommandLine.h"
#include "playtest/runner/Game.h"
#include "playtest/runner/Script.h"

#include <CLI/CLI.hpp>

#include <fstream>

namespace {

void Play(const std::string& scriptName, const playtest::Options& options) {
    std::ifstream file;
    if (scriptName != "-") {
        // The file is opened before the game is built, so an unreadable script fails without
        // starting it. Directories are tested separately, since on some platforms opening one
        // succeeds.
        file.open(scriptName);
        if (!file || std::filesystem::is_directory(scriptName))
            throw playtest::Failure("cannot read " + scriptName);
    }
    playtest::Game game(options);
    playtest::RunScript(game, file.is_open() ? file : std::cin, scriptName);
    // Reached only when the script ran to its end, as a Failure leaves through the exception.
    game.Quit();
}

} // namespace

int main(int argc, char** argv) {
    std::string script;
    playtest::Options options;
    const auto setClock = [&](const std::string& text) {
        const std::optional<DateTime> clock = DateTime::Parse(text);
        // Thrown as the parser's own error type, so that a bad time is reported like any other
        // wrong option.
        if (!clock)
            throw CLI::ValidationError("--clock", "'" + text + "' is not like 2026-01-31T09:00");
        options.clock = *clock;
    };

    CLI::App app("Plays Okandra from a script, at 60 simulated frames a second.", "playtest");
    app.add_option("SCRIPT", script, "The script, or - for standard input")->required();
    app.add_option("--data-dir", options.dataDir, "Where the saves live (a temporary folder)")
        ->type_name("DIR");
    host::AddSizeOption(app, options.window);
    app.add_option("--seed", options.seed, "Seeds all chance (1)");
    app.add_option_function<std::string>("--clock", setClock, "The start time (2026-01-31T09:00)");
    app.add_flag_callback(
        "--window", [&] { options.window.offScreen = false; }, "Shows every frame");
    app.footer(playtest::DescribeCommands());

    // The lambda captures by reference because `script` and `options` get their values only when
    // the command line is parsed.
    return host::RunProgram(app, argc, argv, [&] { Play(script, options); });
}
