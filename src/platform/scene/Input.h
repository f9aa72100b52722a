#pragma once

#include "platform/core/Math.h"

#include <bitset>
#include <optional>
#include <vector>

/// The keys the game knows. The host maps WASD onto the arrows, and Escape onto `Back`.
enum class Key { Up, Down, Left, Right, Space, Shift, Back, Count };

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0}; ///< In screen pixels.
};

/// What the player did since the last frame. The host writes it; reach it through `Service`.
class Input {
public:
    bool multiTouchEnabled = true; ///< When off, a second finger is ignored.
    /// Sideways tilt of the device from -1 (left) to 1 (right); none without a sensor.
    std::optional<float> tilt;

    /// This frame's touch events, in order. A quick tap begins and ends in one frame.
    const std::vector<Touch>& Touches() const { return m_touches; }
    bool AnyTouch(TouchPhase phase) const;

    bool IsHeld(Key key) const { return m_held[static_cast<size_t>(key)]; }
    bool WasPressed(Key key) const { return m_pressed[static_cast<size_t>(key)]; }

    void Push(Touch touch);
    void SetKey(Key key, bool held);
    /// Cancels every finger and lets go of every key, as when the window loses the focus.
    void ReleaseAll();
    void EndFrame();

private:
    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

    std::vector<Touch> m_touches;
    std::vector<Touch> m_fingersDown;
    Keys m_held;
    Keys m_pressed;
};
