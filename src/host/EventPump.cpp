/*
 * Drains SDL's event queue and turns each event into a change of the engine's input, pause state
 * or quit request. Fingers and the mouse end in one path, which takes a place as a fraction of the
 * window and turns it into pixels of the Screen. Held keys and fingers are remembered between
 * events, so that several scancodes can share one key and everything can be let go at once when
 * the window is hidden or loses focus.
 */
#include "host/EventPump.h"

#include "host/Window.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace host {
namespace {

// Touches are numbered from 1, because the counter is raised before use, so the mouse never shares
// a number with one.
constexpr int kMouseFinger = 0;

/// By position, so that WASD is the same four keys in every keyboard layout.
std::optional<Key> KeyAt(int scancode) {
    switch (scancode) {
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W: return Key::Up;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S: return Key::Down;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A: return Key::Left;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D: return Key::Right;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return Key::Shift;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Back;
    default: return std::nullopt;
    }
}

/// SDL closes it when it quits.
void OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
        return;
    // Stops at the first accelerometer that opens; one that fails to open is passed over for the
    // next.
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i))
            return;
    }
}

} // namespace

EventPump::EventPump(Engine& engine, Window& window) : m_engine(engine), m_window(window) {
    OpenAccelerometer();
}

void EventPump::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    // Measured after every poll, not only on a resize event, so Handle needs no case for a new
    // size.
    m_window.Measure(m_engine.Get<Screen>());
}

void EventPump::Wait() {
    // Waiting for an event instead would, with some video drivers, ask for one every millisecond.
    SDL_Delay(50);
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return m_engine.RequestQuit();
    case SDL_APP_WILLENTERBACKGROUND: return HandleWindow(SDL_WINDOWEVENT_MINIMIZED);
    case SDL_APP_DIDENTERFOREGROUND: return HandleWindow(SDL_WINDOWEVENT_RESTORED);
    case SDL_WINDOWEVENT: return HandleWindow(event.window.event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            HandleMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                        {event.button.x, event.button.y});
        return;
    // Motion is passed on even when no button is down, so Moved can arrive without a Began.
    case SDL_MOUSEMOTION: return HandleMouse(TouchPhase::Moved, {event.motion.x, event.motion.y});
    case SDL_FINGERDOWN: return HandleFinger(TouchPhase::Began, event.tfinger);
    case SDL_FINGERMOTION: return HandleFinger(TouchPhase::Moved, event.tfinger);
    case SDL_FINGERUP: return HandleFinger(TouchPhase::Ended, event.tfinger);
    case SDL_SENSORUPDATE: return HandleTilt(event.sensor.data[1]);
    }
}

void EventPump::HandleWindow(int what) {
    switch (what) {
    case SDL_WINDOWEVENT_MINIMIZED:
    // Let go before pausing, since the release of a key or finger may never reach a window that is
    // hidden.
    case SDL_WINDOWEVENT_HIDDEN: ReleaseAll(); return m_engine.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return m_engine.SetPaused(false);
    // Losing focus lets go of everything but does not pause the game.
    case SDL_WINDOWEVENT_FOCUS_LOST: return ReleaseAll();
    }
}

void EventPump::HandleKey(int scancode, bool down) {
    const std::optional<Key> key = KeyAt(scancode);
    if (!key)
        return;
    if (down)
        m_heldScancodes.insert(scancode);
    else
        m_heldScancodes.erase(scancode);
    // The key stays down while another scancode for it is held. With W and the up arrow both
    // pressed, letting go of W leaves Key::Up down. Repeated key-down events change nothing,
    // because the scancodes are a set.
    const auto meansIt = [&](int held) { return KeyAt(held) == key; };
    m_engine.Get<Input>().SetKey(*key, std::ranges::any_of(m_heldScancodes, meansIt));
}

void EventPump::HandleMouse(TouchPhase phase, Vec2 windowPoint) {
    glm::ivec2 size;
    SDL_GetWindowSize(m_window.Handle(), &size.x, &size.y);
    // Mouse positions are in window units, which may differ from drawn pixels on a dense display.
    // Dividing by the window's size removes the difference: x 640 in a window 1280 wide becomes
    // 0.5.
    PushTouch(kMouseFinger, phase, windowPoint / Vec2(size));
}

void EventPump::HandleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    if (phase == TouchPhase::Began)
        m_fingers[event.fingerId] = ++m_lastFinger;
    const auto finger = m_fingers.find(event.fingerId);
    // After ReleaseAll a finger still on the glass is unknown here, so its later moves and its end
    // are ignored until it touches down again.
    if (finger == m_fingers.end())
        return;
    PushTouch(finger->second, phase, {event.x, event.y});
    if (phase == TouchPhase::Ended)
        m_fingers.erase(finger);
}

void EventPump::HandleTilt(float gravityAlongDevice) {
    // The sensor's Y axis points at the phone's top, which is on the left unless it is flipped.
    const bool flipped = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED;
    // Turned into a share of standard gravity, about 9.81: a reading of 4.9 gives roughly 0.5, or
    // -0.5 when flipped. Shaking can exceed 1 g, hence the clamp.
    const float tilt = (flipped ? -gravityAlongDevice : gravityAlongDevice) / SDL_STANDARD_GRAVITY;
    m_engine.Get<Input>().tilt = glm::clamp(tilt, -1.0f, 1.0f);
}

void EventPump::PushTouch(int finger, TouchPhase phase, Vec2 place) {
    // SDL counts y from the top and the engine's pixels count from the bottom: a place of 0.25 on
    // a screen 720 high becomes 540.
    const Vec2 pixel = Vec2(place.x, 1 - place.y) * m_engine.Get<Screen>().Size();
    m_engine.Get<Input>().Push({finger, phase, pixel});
}

// The finger counter is not reset, so a touch that begins later cannot be taken for one released
// here.
void EventPump::ReleaseAll() {
    m_heldScancodes.clear();
    m_fingers.clear();
    m_engine.Get<Input>().ReleaseAll();
}

} // namespace host
