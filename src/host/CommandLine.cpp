/*
 * Adds a size option to a CLI11 app and turns the way a run ends into an exit code.
 */
#include "host/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <sstream>

namespace host {

void AddSizeOption(CLI::App& app, WindowOptions& window) {
    const auto read = [&window](const std::string& value) {
        std::istringstream text(value);
        char cross = 0;
        text >> window.width >> cross >> window.height;
        // The end must be reached, so 1280x720p is refused for the letter left over.
        if (!text || !text.eof() || cross != 'x' || !Window::Allows(window.width, window.height))
            throw CLI::ValidationError("--size", "'" + value + "' is not a size like 1280x720");
    };
    app.add_option_function<std::string>("--size", read, "Size of the picture in pixels")
        ->type_name("WxH");
}

int RunProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& run) {
    try {
        app.parse(argc, argv);
        run();
        return 0;
    } catch (const CLI::Success& answered) {
        // Requests such as --help arrive as CLI::Success, which derives from ParseError and so
        // must be caught before it.
        return app.exit(answered);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (try --help)\n", app.get_name(), error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return 1;
    }
}

} // namespace host
