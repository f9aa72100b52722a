/*
 * Turns the command line into an engine configuration and window options, then builds the run,
 * installs the game into its engine and enters the main loop.
 */
#include "host/Browser.h"
#include "host/CommandLine.h"
#include "host/GameRun.h"
#include "host/MainLoop.h"
#include "scenes/Game.h"

#include <CLI/CLI.hpp>

#include <random>

int main(int argc, char** argv) {
    EngineConfig config{.seed = std::random_device{}()};
    host::WindowOptions window;

    CLI::App app("An open-city arcade driving game.", "okandra");
    app.add_option("--data-dir", config.dataDir, "Where the saves live (~/.local/share/okandra)")
        ->type_name("DIR");
    host::AddSizeOption(app, window);
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    app.set_version_flag("--version", "Okandra " + config.version);
    app.footer("The mouse is a finger. Arrows or WASD drive, Space is the handbrake, Shift is\n"
               "nitro and Escape goes back.");

    // CLI11 fills the bound variables when it parses, so the run is built inside the callback,
    // where config and window hold the player's choices.
    return host::RunProgram(app, argc, argv, [&] {
        host::GameRun run(config, {.openWebPage = host::OpenInBrowser});
        scenes::InstallGame(run.engine());
        host::RunMainLoop(run.engine(), window);
        run.ThrowIfFailed();
    });
}
