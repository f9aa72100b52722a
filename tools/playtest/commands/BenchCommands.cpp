/*
 * Adds timing and memory commands to the playtest scripts. Each takes its label and other
 * arguments in the order its usage text gives, works on the running game and writes one row to the
 * game's output. Drawing is timed together with Finish, so that the figures include completing the
 * picture.
 */
#include "playtest/commands/Command.h"

#include "host/Display.h"
#include "platform/graphics/Quality.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "playtest/runner/Autopilot.h"
#include "playtest/runner/Finger.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <sys/resource.h>

namespace playtest {
namespace {

constexpr float kCruisingSpeed = 70; ///< km/h.

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Rounds the rank down, where bench::Samples::Percentile rounds it up: the 95th of ten samples is
// index 8 here and index 9 there. With no samples at() throws.
double Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

void Report(Game& game, const std::string& label, const std::string& figures) {
    *game.options().output << fmt::format("{:<26}{}", label, figures) << std::endl;
}

void TimeDrive(Game& game, Arguments& arguments) {
    const std::string label = arguments.Text();
    // Kept so that a script goes on at its own quality after the drive.
    const int qualityBefore = Quality::Level();
    Quality::SetLevel(arguments.Integer());
    const Vec3 goal = arguments.Vector();
    const double frameCount = arguments.Seconds() * Game::kFramesPerSecond;

    host::Display& display = game.display();
    Autopilot pilot(kCruisingSpeed);
    std::vector<double> frames, steps, triangles, drawCalls;
    // Runs at least one frame even for zero seconds, so the percentiles have something to work on.
    // The length is counted in simulated frames, and a slow machine drives just as far in game
    // time.
    do {
        // Steered anew before every frame, since the car has moved since the last one.
        pilot.SteerTo(goal);
        steps.push_back(Milliseconds([&] { game.RunFrames(); }));
        // A frame is its simulation plus its drawing; the simulation is also kept by itself for a
        // figure of its own.
        frames.push_back(steps.back() + Milliseconds([&] {
                             display.Draw();
                             display.Finish();
                         }));
        // Read after each picture, because these figures change with the view along the way.
        triangles.push_back(display.renderer.Stats().triangles);
        drawCalls.push_back(display.renderer.Stats().drawCalls);
    } while (frames.size() < frameCount);
    Quality::SetLevel(qualityBefore);

    Report(game, label,
           fmt::format("{:6.1f} ms median {:6.1f} ms 95th {:5.2f} ms simulation {:7} triangles "
                       "{:4} draws",
                       Percentile(frames, 50), Percentile(frames, 95), Percentile(steps, 50),
                       Percentile(triangles, 50), Percentile(drawCalls, 50)));
}

void TimeLoad(Game& game, Arguments& arguments) {
    const std::string label = arguments.Text();
    host::Display& display = game.display();
    const SceneLoad load = Service<SceneManager>().LoadAsync(arguments.Text());
    // The clock starts once LoadAsync has returned, and runs through the rest of the load and the
    // first finished picture.
    const double time = Milliseconds([&] {
        game.WaitUntil(kPatience, [&] { return load.IsDone(); });
        display.Draw();
        display.Finish();
    });
    // Checked before reporting, so a failed load gives an error and not a row with a time.
    if (load.Failed())
        throw Failure("the scene did not load");
    Report(game, label, fmt::format("{:6.0f} ms to its first picture", time));
}

void TimeTap(Game& game, Arguments& arguments) {
    const std::string label = arguments.Text();
    // Waits until the thing can be touched, so that delay is not part of the answer.
    const Vec2 pixel = AwaitTouchable(game, arguments.Text(), kPatience);
    const auto draw = [&display = game.display()] {
        display.Draw();
        display.Finish();
    };
    // One untimed picture first, so the figure for before the tap does not carry work left over
    // from earlier steps.
    draw();
    const double frame = Milliseconds(draw);
    // A stroke that starts and ends on the same pixel is a tap.
    const double answer = Milliseconds([&] { Stroke(game, pixel, pixel, 0); });
    Report(game, label,
           fmt::format("{:6.1f} ms to answer, {:.1f} ms to draw it ({:.1f} ms before the tap)",
                       answer, Milliseconds(draw), frame));
}

void PeakMemory(Game& game, Arguments& arguments) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kB. It is a peak and never falls, so a later row can only repeat or
    // exceed an earlier one.
    Report(game, arguments.Text(), fmt::format("{:6} MB resident at most", usage.ru_maxrss / 1024));
}

} // namespace

Commands BenchCommands() {
    return {
        {"time-drive", "LABEL QUALITY x y z S", "drives towards a place, drawing and timing frames",
         TimeDrive},
        {"time-load", "LABEL SCENE", "times a scene load", TimeLoad},
        {"time-tap", "LABEL \"X\"", "times the answer to a tap, and the picture after it", TimeTap},
        {"memory", "LABEL", "prints the most memory used so far", PeakMemory},
    };
}

} // namespace playtest
