/*
 * Owns one run of the game and steps it in fixed frames of simulated time, with optional sound
 * recording and an optional window. Waiting, backgrounding and booting all go through RunFrames,
 * which checks for quit requests and failures around each frame. Quit takes the run apart and
 * Relaunch builds a new one from the same options, with the calendar carried over in
 * m_options.clock.
 */
#include "playtest/runner/Game.h"

#include "host/AudioOutput.h"
#include "host/Display.h"
#include "host/EventPump.h"
#include "host/GameRun.h"
#include "platform/core/TempDir.h"
#include "platform/graphics/Graphics.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/UISystem.h"
#include "scenes/Game.h"

#include <cmath>
#include <utility>

namespace playtest {
namespace {

constexpr double kFrameSeconds = 1.0 / Game::kFramesPerSecond;
/// Sprites are loaded when they are first painted, so a missing one would otherwise go unnoticed.
constexpr int kFramesBetweenPaints = 15;

} // namespace

// The complement of a seed never equals the seed, yet it is fixed by it: the player's random
// choices repeat from run to run without starting from the game's own seed.
Game::Game(Options options) : m_options(std::move(options)), m_random(~m_options.seed) {
    if (m_options.dataDir.empty()) {
        m_tempDir = std::make_unique<TempDir>();
        // Stored in the options so that a relaunch finds the same folder, which lives as long as
        // this object.
        m_options.dataDir = m_tempDir->Path();
    }
    Launch();
}

Game::~Game() = default;

void Game::Launch() {
    m_run = std::make_unique<host::GameRun>(EngineConfig{
        .dataDir = m_options.dataDir, .seed = m_options.seed, .startTime = m_options.clock});
    Service<Screen>().width = m_options.window.width;
    Service<Screen>().height = m_options.window.height;

    // A camera that takes a picture opens the display, whose renderer then takes this one's place.
    Service<Graphics>().capture = [this](const Frame& frame, int width, int height) {
        display();
        return Service<Graphics>().capture(frame, width, height);
    };
    // The event pump needs the display's window, so this opens the display too. RunFrames relies
    // on that: when m_events is set, m_display is as well.
    if (!m_options.window.offScreen)
        m_events = std::make_unique<host::EventPump>(engine(), display().window);

    scenes::InstallGame(engine());
}

void Game::Boot() {
    // The count is above zero once a frame has run, which makes repeated calls harmless.
    if (Time::FrameCount() == 0)
        RunFrames();
}

Engine& Game::engine() const {
    if (!m_run)
        throw Failure("the game has quit");
    return m_run->engine();
}

host::Display& Game::display() {
    if (!m_display)
        m_display = std::make_unique<host::Display>(m_options.window);
    return *m_display;
}

void Game::RunFrames(long count) {
    for (long i = 0; i < count; ++i) {
        if (m_events)
            m_events->Poll();
        // Tested before the frame, so a quit requested during the last frame of one call is
        // reported by the next call.
        if (engine().IsQuitRequested())
            throw Failure("the game was asked to quit");
        const auto simulate = [this] { engine().Frame(kFrameSeconds); };
        // The hook has to call `simulate` itself, or the game does not advance.
        aroundFrame ? aroundFrame(simulate) : simulate();
        // At 60 frames a second this paints four times per simulated second.
        if (Time::FrameCount() % kFramesBetweenPaints == 0)
            Service<UISystem>().Paint();
        ThrowIfBroken();

        if (m_audio) {
            m_audio->Update();
            m_audio->Record(kFrameSeconds, m_recording);
        }
        if (m_events) {
            m_display->Draw();
            m_display->window.Present();
        }
    }
}

void Game::Wait(double seconds) {
    // Rounds to whole frames: 0.05 s gives 3, and less than half a frame gives none.
    RunFrames(std::lround(seconds * kFramesPerSecond));
}

bool Game::WaitUntil(double seconds, const std::function<bool()>& done) {
    // The condition is tested before the first frame and after each one. A limit of 1 second means
    // up to 60 frames and 61 tests; a limit of 0 tests once and runs nothing.
    for (long left = std::lround(seconds * kFramesPerSecond); !done(); --left) {
        if (left <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void Game::Background(double seconds) {
    engine().SetPaused(true);
    engine().SkipRealTime(seconds);
    engine().SetPaused(false);
    // One frame runs after the jump, so the game has a chance to react before the caller
    // continues.
    RunFrames();
}

void Game::StartRecording(std::filesystem::path file) {
    // A recording already under way must be written before its file name is replaced below.
    StopRecording();
    m_recordingFile = std::move(file);
    m_audio = std::make_unique<host::AudioOutput>(host::AudioOutput::Target::Memory);
}

void Game::StopRecording() {
    // Taking the output away makes a second call do nothing, and swapping in an empty recording
    // gives the next one a clean start.
    if (std::exchange(m_audio, nullptr))
        std::exchange(m_recording, {}).Write(m_recordingFile);
}

void Game::Quit() {
    if (!m_run)
        return;
    // Read while the run still exists, because Launch starts the next run from this time.
    m_options.clock = Calendar::Now();
    engine().Quit();
    StopRecording();
    ThrowIfBroken();
    // The pump was given the display's window, so it goes before the display.
    m_events.reset();
    m_display.reset();
    m_run.reset();
}

void Game::Relaunch(double seconds) {
    Quit();
    // A run that ended at 09:10 and is relaunched with 3600 seconds starts at 10:10.
    m_options.clock = m_options.clock.AddSeconds(seconds);
    Launch();
    Boot();
}

void Game::ThrowIfBroken() const {
    m_run->ThrowIfFailed();
    if (engine().CaughtCount() > 0)
        throw Failure("the frame loop caught an exception; the log says which");
}

} // namespace playtest
