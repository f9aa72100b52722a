#pragma once

#include "platform/scene/Input.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Pointer.h"

#include <map>

class GameObject;

/// Follows each finger from the object that it came down on, and calls the pointer handlers.
class TouchRouter {
public:
    void Route(const Touch& touch);
    /// Lets go, without a click, of every finger or of those whose object is no longer active.
    void ReleaseAll();
    void ReleaseLost();

private:
    struct Finger {
        PointerEvent event;
        Ref<GameObject> pressed;
        Ref<GameObject> dragged;
        std::vector<Ref<GameObject>> entered;
        bool dragging = false;
    };

    void Press(const Touch& touch);
    void Move(Finger& finger, Vec2 position);
    void Release(int id, bool mayClick);
    void ReleaseIf(bool (*condition)(const Finger&));

    std::map<int, Finger> m_fingers;
};
