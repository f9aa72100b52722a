// Measures the game's speed. scripts/bench runs every measure, each in a process of its own.

#include "bench/measures/Measures.h"
#include "host/CommandLine.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    // Also the list of names that MEASURE accepts, so the lookup at the end cannot miss.
    const std::map<std::string, void (*)(const bench::Options&)> measures{
        {"frames", bench::MeasureFrames}, {"simulation", bench::MeasureSimulation},
        {"start", bench::MeasureStartUp}, {"loads", bench::MeasureLoads},
        {"memory", bench::MeasureMemory}, {"camera", bench::MeasureCamera}};
    std::string measure;
    // The options below are bound to these variables by reference, so they must outlive the
    // parsing.
    bench::Options options;

    CLI::App app("Measures the speed of Okandra, off screen.", "bench");
    app.add_option("MEASURE", measure, "What to measure")
        ->required()
        ->check(CLI::IsMember(measures));
    host::AddSizeOption(app, options.game.window);
    app.add_option("--data-dir", options.game.dataDir, "start: a returning player's saves")
        ->type_name("DIR");
    app.add_option("--quality", options.qualities, "frames: levels from 1 to 4 (2 1)")
        ->check(CLI::Range(1, 4));
    app.add_option("--seconds", options.seconds, "frames: how long each drive lasts (8)")
        ->check(CLI::Range(0.5, 60.0));
    app.add_option("--only", options.only,
                   "frames, camera: the drives or rows whose name has this in it");
    app.add_option(
           "--pictures", options.pictures,
           "frames: keeps each drive's last frame and worst view here; camera: each row's worst")
        ->type_name("DIR");
    app.add_option("--each-frame", options.frameLines,
                   "frames: writes a line of figures for every frame to FILE")
        ->type_name("FILE");

    app.add_option("--jobs", options.jobs, "camera: processes that share the rows (the cores)")
        ->check(CLI::Range(1, 64));
    std::string part;
    app.add_option("--part", part, "camera: plays only share K of N, and prints its row numbers")
        ->type_name("K/N")
        ->check([](const std::string& text) {
            // An empty string means accepted: 0/8 and 7/8 pass, 8/8 does not.
            return bench::ParsePart(text) ? "" : "wants K/N, with K from 0 to N - 1";
        });
    // The whole command line, program name first: MeasureCamera runs it again for each job with
    // its own --part added.
    options.command.assign(argv, argv + argc);
    // Set before the command line is parsed, or it would overwrite what --jobs gave.
    options.jobs = bench::CoresAvailable();

    return host::RunProgram(app, argc, argv, [&] {
        // Left unset without --part, which tells MeasureCamera to start the jobs. A job has it set
        // and plays its share itself, instead of starting more.
        if (!part.empty())
            options.part = bench::ParsePart(part);
        measures.at(measure)(options);
    });
}
