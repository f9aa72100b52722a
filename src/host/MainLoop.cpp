/*
 * Runs the game on one thread: poll events, advance the engine by the real time that passed,
 * update the sound, draw and present. While paused it only updates the sound and sleeps between
 * polls. A quit request and a failure both leave the loop for the same final Quit.
 */
#include "host/MainLoop.h"

#include "host/AudioOutput.h"
#include "host/Display.h"
#include "host/EventPump.h"
#include "platform/scene/Engine.h"

#include <chrono>
#include <utility>

namespace host {
namespace {

class Stopwatch {
public:
    /// Seconds since the last lap.
    double Lap() {
        // The same reading ends one lap and starts the next, so no time is lost between laps.
        const auto before = std::exchange(m_last, std::chrono::steady_clock::now());
        return std::chrono::duration<double>(m_last - before).count();
    }

private:
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
};

} // namespace

void RunMainLoop(Engine& engine, const WindowOptions& options) {
    Display display(options);
    EventPump events(engine, display.window);
    AudioOutput audio(AudioOutput::Target::Device);

    Stopwatch stopwatch;
    for (events.Poll(); !engine.IsQuitRequested(); events.Poll()) {
        if (engine.IsPaused()) {
            audio.Update();
            events.Wait();
            // The lap is taken here too; otherwise the first frame after a pause would be given
            // the whole pause as its length.
            engine.SkipRealTime(stopwatch.Lap());
            continue;
        }
        engine.Frame(stopwatch.Lap());
        // A scene whose builder failed is half made, and drawing it is not safe.
        if (!engine.Failure().empty())
            break;
        audio.Update();
        Guarded("drawing", [&] { display.Draw(); });
        display.window.Present();
    }
    engine.Quit();
}

} // namespace host
