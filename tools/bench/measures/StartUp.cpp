/*
 * Measures the game's start and its idle load while minimised, by running the real main loop with
 * an extra system in it. That system prints the process's age at the first finished frame and
 * again when the player can drive. It then posts a minimise event and starts a thread that
 * measures processor use and finally posts the quit event, which ends the loop.
 */
#include "bench/measures/Gauges.h"
#include "bench/measures/Measures.h"
#include "host/GameRun.h"
#include "host/MainLoop.h"
#include "playtest/runner/Prompts.h"
#include "scenes/Game.h"

#include <SDL.h>
#include <fmt/format.h>

#include <thread>

namespace bench {
namespace {

constexpr double kLongestStart = 30; ///< Seconds.
constexpr std::chrono::milliseconds kTimeToWindDown{300};
constexpr std::chrono::seconds kTimeMinimised{2};

void Minimise() {
    // Only the event is posted, so the loop is told of the change without the window system taking
    // part.
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
}

void Close() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

/// Looks on at the start of each frame, when the one before it is on screen.
class Onlooker : public System {
public:
    void Step(Phase phase) override {
        // Once the watcher has been started the system does nothing more, so each row is printed
        // once and no second thread is made.
        if (phase != Phase::Poll || m_watcher.joinable())
            return;
        // The second poll is the first moment at which a whole frame lies behind.
        if (++m_frames == 2)
            PrintRow("  First frame, s", fmt::format("{:6.2f}", ProcessAgeSeconds()));
        if (playtest::CanDrive()) {
            PrintRow("  Able to drive, s", fmt::format("{:6.2f}", ProcessAgeSeconds()));
            Minimise();
            m_watcher = std::jthread(WatchAsleep);
        } else if (ProcessAgeSeconds() > kLongestStart) {
            Engine::Current().Fail("these saves do not lead straight to the city");
        }
    }

private:
    static void WatchAsleep() {
        // Lets the work of minimising finish before the stopwatch starts.
        std::this_thread::sleep_for(kTimeToWindDown);
        const Stopwatch watch;
        std::this_thread::sleep_for(kTimeMinimised);
        // Counts the processor time of all threads: 40 ms over 2000 ms gives 2.0.
        PrintRow("  Minimised, % of one core",
                 fmt::format("{:6.1f}", 100 * watch.ProcessCpu() / watch.Wall()));
        Close();
    }

    int m_frames = 0;
    // A jthread joins when destroyed, so the system cannot go away while the measurement is still
    // running.
    std::jthread m_watcher;
};

} // namespace

void MeasureStartUp(const Options& options) {
    if (options.game.dataDir.empty())
        throw playtest::Failure("the start is measured on the saves in --data-dir");
    host::GameRun run({.dataDir = options.game.dataDir});
    scenes::InstallGame(run.engine());
    run.engine().Provide<Onlooker>(std::make_unique<Onlooker>());
    host::RunMainLoop(run.engine(), options.game.window);
    // A failure noted during the loop, such as the time limit above, becomes an exception only
    // here.
    run.ThrowIfFailed();
}

} // namespace bench
