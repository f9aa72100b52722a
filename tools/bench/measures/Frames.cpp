/*
 * Plays each chosen drive at each chosen quality and prints a row of frame times, drawing load and
 * how well the car was seen. Every drive gets a game of its own, in which a hook around each frame
 * times it, writes its line to the table and adds it to the drive's log. The looks at the car
 * happen inside that hook but after the clock has been read, so they do not lengthen the frame
 * they belong to. The log is turned into medians and percentages once the drive is over.
 */
#include "bench/measures/CarView.h"
#include "bench/measures/Drives.h"
#include "bench/measures/FrameLines.h"
#include "bench/measures/Framing.h"
#include "bench/measures/Gauges.h"
#include "bench/measures/Measures.h"
#include "host/Display.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Quality.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "playtest/runner/Finger.h"
#include "playtest/runner/Objects.h"
#include "playtest/runner/Prompts.h"

#include <fmt/format.h>

namespace bench {
namespace {

/// These put the scene's meshes, pictures and shadows in place, which the load times pay for.
constexpr int kFramesToSettle = 10;
/// Frames between two looks at how much of the car is seen; each look draws the picture four more
/// times, after the frame's time is taken.
constexpr int kFramesPerLook = 8;
// Indexed by the quality's distance from Quality::kLow, so the order must follow the quality
// levels.
constexpr const char* kQualityNames[] = {"Low", "Default", "High", "Very high"};

struct FrameLog {
    Samples wall, mainCpu, allCpu, simulation, triangles, drawCalls, speed;
    ViewTally view;
    WorstLook worst;
    int cut = 0; ///< Frames in which some of the car lay outside the picture.

    // Speed is sampled in every logged frame, while the times skip some, so its count is the
    // number of frames.
    double Percent(int frames) const { return speed.Count() ? 100.0 * frames / speed.Count() : 0; }
};

// The clock runs on through all steps and each part is a difference: readings of 4 ms after
// simulating, 10 after drawing and 15 after finishing give 4, 6 and 5. Without the wait in Finish,
// work still under way would be missing from the wall time.
FrameCost Measure(playtest::Game& game, const std::function<void()>& simulate) {
    FrameCost cost;
    const Stopwatch watch;
    simulate();
    cost.simulation = watch.Wall();
    game.display().Draw();
    cost.issue = watch.Wall() - cost.simulation;
    game.display().renderer.Finish();
    cost.wall = watch.Wall();
    cost.finish = cost.wall - cost.simulation - cost.issue;
    cost.mainCpu = watch.ThreadCpu();
    cost.allCpu = watch.ProcessCpu();
    cost.render = game.display().renderer.Stats();
    return cost;
}

void CheckView(playtest::Game& game, bool look, FrameLog& log) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const VehicleController& car = playtest::PlayerCar();
    // Checked in every logged frame, as it needs no extra drawing, unlike the look below.
    log.cut += IsCarCut(*camera, car);
    if (!look)
        return;
    host::Renderer& renderer = game.display().renderer;
    const CarView view = LookAtCar(renderer, *camera, car);
    log.view.Add(view);
    log.worst.Offer(view, [&] { return renderer.ReadPixels(); });
}

FrameLog Record(playtest::Game& game, const Drive& drive, double seconds, int quality,
                FrameLines& lines) {
    FrameLog log;
    int frames = 0;
    // The hook holds references to this function's locals, so it is taken off again before they
    // go.
    game.aroundFrame = [&](const auto& simulate) {
        const FrameCost cost = Measure(game, simulate);
        if (++frames <= kFramesToSettle)
            return;
        lines.Add(drive.name, quality, frames - kFramesToSettle, cost);
        // The frame after a look pays for the look's targets and caches, which the game never
        // draws, so its time is left out.
        if (frames % kFramesPerLook != 1) {
            // Looks fall on frames 16, 24, 32 and so on, so the times of 17, 25 and 33 are
            // skipped.
            log.wall.Add(cost.wall);
            log.mainCpu.Add(cost.mainCpu);
            log.allCpu.Add(cost.allCpu);
            log.simulation.Add(cost.simulation);
        }
        log.triangles.Add(cost.render.triangles);
        log.drawCalls.Add(cost.render.drawCalls);
        log.speed.Add(playtest::PlayerCar().Speed());
        CheckView(game, frames % kFramesPerLook == 0, log);
    };
    // Uses up the frames that the hook ignores, so the drive starts with the first logged one.
    game.RunFrames(kFramesToSettle);
    drive.run(game, seconds);
    game.aroundFrame = nullptr;
    // A drive that ended early, with the car no longer drivable, would give figures that cannot be
    // compared, so it fails instead of being printed.
    if (!playtest::CanDrive())
        throw playtest::Failure(
            fmt::format("{} was cut short; {}", drive.name, playtest::DescribeScreen()));
    return log;
}

void Print(const char* name, const FrameLog& log) {
    const double median = log.wall.Median();
    // The ratio printed from this shows stutter apart from speed: a median of 10 ms and a 99th
    // percentile of 15 give 1.50.
    const double slow = log.wall.Percentile(99);
    PrintRow(fmt::format("  {}", name),
             fmt::format(
                 "{:6.1f}{:7.1f}{:7.2f}{:7.1f}{:7.2f}{:9.1f}{:9.1f}{:11}{:7}{:6.0f}{:10.1f}{:11.1f}"
                 "{:7.1f}{:11.1f}",
                 median, slow, slow / median, log.wall.Percentile(100), log.simulation.Median(),
                 log.mainCpu.Median(), log.allCpu.Median(), log.triangles.Median(),
                 log.drawCalls.Median(), log.speed.Mean(), log.view.Percent(log.view.hidden),
                 log.view.Percent(log.view.traffic), log.Percent(log.cut),
                 log.view.Percent(log.view.covered)));
}

void MeasureDrive(const Options& options, const Drive& drive, int quality, FrameLines& lines) {
    playtest::Game game(options.game);
    // Set before the city is entered, so that it is loaded with this quality already chosen.
    Play(game, fmt::format("pref Quality {}", quality));
    EnterCity(game);
    Play(game, drive.start);
    const FrameLog log = Record(game, drive, options.seconds, quality, lines);
    Print(drive.name, log);
    if (options.pictures.empty())
        return;
    log.worst.Save(options.pictures / fmt::format("{} {} worst view.png", drive.name, quality));
    const auto file = options.pictures / fmt::format("{} {}.png", drive.name, quality);
    // Shows the game as the drive left it. The quotes keep a path together when the drive's name
    // has spaces.
    Play(game, fmt::format("shot \"{}\"", file.string()));
}

} // namespace

void MeasureFrames(const Options& options) {
    FrameLines lines(options.frameLines);
    for (const int quality : options.qualities) {
        PrintRow(fmt::format("Frames at {} quality, ms", kQualityNames[quality - Quality::kLow]),
                 "median   99th  ratio  worst   sim. main CPU  all CPU  triangles  draws  km/h  "
                 "hidden %  traffic %  cut %  covered %");
        // Part of a name is enough to choose a drive, in matching case; an empty filter matches
        // all of them.
        for (const Drive& drive : AllDrives())
            if (std::string_view(drive.name).find(options.only) != std::string_view::npos)
                MeasureDrive(options, drive, quality, lines);
    }
}

} // namespace bench
