#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <map>
#include <set>

class Engine;
enum class TouchPhase;
union SDL_Event;
struct SDL_TouchFingerEvent;

namespace host {

class Window;

/// Passes what happens on this machine to the engine: fingers, the mouse as one more finger, keys,
/// tilt, the window's size, and going to the background. Closing the window, SIGINT and SIGTERM ask
/// the engine to quit.
class EventPump {
public:
    EventPump(Engine& engine, Window& window);

    /// Takes all that has happened since the last call.
    void Poll();
    /// Sleeps for a moment, between polls while the game is paused.
    void Wait();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(int what);
    void HandleKey(int scancode, bool down);
    void HandleMouse(TouchPhase phase, Vec2 windowPoint);
    void HandleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    void HandleTilt(float gravityAlongDevice);
    /// `place` goes from 0 to 1, from the top left corner.
    void PushTouch(int finger, TouchPhase phase, Vec2 place);
    void ReleaseAll();

    Engine& m_engine;
    Window& m_window;
    std::set<int> m_heldScancodes;
    std::map<int64_t, int> m_fingers; ///< The system's ids, which may be huge, and ours.
    int m_lastFinger = 0;
};

} // namespace host
