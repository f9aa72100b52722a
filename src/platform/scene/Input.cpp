/*
 * Turns the host's touch and key reports into what one frame can ask about. Touch events and fresh
 * presses last until `EndFrame`, while the fingers down and the held keys carry over, so that
 * later reports can be judged against them.
 */
#include "platform/scene/Input.h"

#include <algorithm>

bool Input::AnyTouch(TouchPhase phase) const {
    return std::ranges::find(m_touches, phase, &Touch::phase) != m_touches.end();
}

void Input::Push(Touch touch) {
    const auto down = std::ranges::find(m_fingersDown, touch.finger, &Touch::finger);
    const bool isDown = down != m_fingersDown.end();
    if (touch.phase == TouchPhase::Began) {
        if (isDown || (!multiTouchEnabled && !m_fingersDown.empty()))
            return;
        m_fingersDown.push_back(touch);
    } else if (!isDown) {
        // A finger refused at `Began`, or cancelled by `ReleaseAll`, has its later moves and end
        // dropped here.
        return;
    } else if (touch.phase == TouchPhase::Moved) {
        *down = touch;
    } else {
        m_fingersDown.erase(down);
    }
    m_touches.push_back(touch);
}

void Input::SetKey(Key key, bool held) {
    if (held && !IsHeld(key))
        m_pressed.set(static_cast<size_t>(key));
    m_held.set(static_cast<size_t>(key), held);
}

void Input::ReleaseAll() {
    for (const Touch& touch : m_fingersDown)
        m_touches.push_back({touch.finger, TouchPhase::Cancelled, touch.position});
    m_fingersDown.clear();
    m_held.reset();
}

void Input::EndFrame() {
    m_touches.clear();
    m_pressed.reset();
}
