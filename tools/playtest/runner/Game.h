#pragma once

#include "host/Window.h"
#include "platform/core/RandomStream.h"
#include "platform/core/Wav.h"
#include "platform/scene/DateTime.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

class Engine;
class TempDir;

namespace host {
class AudioOutput;
class Display;
class EventPump;
class GameRun;
} // namespace host

namespace playtest {

/// A command that could not be carried out, or a game that went wrong under it.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::filesystem::path dataDir; ///< Empty for a fresh temporary one.
    host::WindowOptions window{.offScreen = true};
    uint64_t seed = 1;
    DateTime clock = DateTime::FromParts(2026, 1, 31, 9);
    std::ostream* output = &std::cout; ///< Where commands print.
};

/// The real game, running on simulated time. Nothing is drawn until a picture is asked for.
class Game {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Game(Options options);
    ~Game();

    const Options& options() const { return m_options; }
    Engine& engine() const;
    /// Opens it on first use.
    host::Display& display();
    /// The player's own chance, which leaves the game's numbers alone.
    RandomStream& random() { return m_random; }

    /// When set, it is handed each frame's work to run, and may time it and draw the result.
    std::function<void(const std::function<void()>& simulate)> aroundFrame;

    /// Runs the first frame, which builds the boot scene, unless it has run already.
    void Boot();
    /// Each throws a Failure as soon as the frame loop has caught an exception.
    void RunFrames(long count = 1);
    void Wait(double seconds);
    /// Runs frames until `done`, for `seconds` at most. False when it never held.
    bool WaitUntil(double seconds, const std::function<bool()>& done);
    /// Pauses the app while the clock moves on, then resumes it.
    void Background(double seconds);

    /// Records all that is heard from now until `StopRecording`, a relaunch or the end.
    void StartRecording(std::filesystem::path file);
    void StopRecording();

    /// Throws when the run has failed or the engine has caught an exception.
    void ThrowIfBroken() const;

    /// Ends the run as closing the window does, unless it has ended already.
    void Quit();
    /// Quits, lets `seconds` pass on the calendar, and starts again on the same data folder.
    void Relaunch(double seconds = 0);

private:
    void Launch();

    Options m_options;
    RandomStream m_random;
    std::unique_ptr<TempDir> m_tempDir;
    std::unique_ptr<host::GameRun> m_run;
    std::unique_ptr<host::Display> m_display;
    std::unique_ptr<host::EventPump> m_events; ///< Only with a window on screen.
    std::unique_ptr<host::AudioOutput> m_audio;
    std::filesystem::path m_recordingFile;
    Wav m_recording;
};

} // namespace playtest
