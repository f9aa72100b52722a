#pragma once

#include "platform/core/Math.h"

/// What a component derives from, beside Component, to hear of touches. A touch lands on the
/// topmost graphic that is a `raycastTarget` and goes up the tree to the first object that handles
/// it. The finger then stays with that object until it lifts, wherever it moves.

struct PointerEvent {
    int finger = 0;
    Vec2 position{0}; ///< All three are in screen pixels.
    Vec2 pressPosition{0};
    Vec2 delta{0}; ///< Since the finger's last event.
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Always follows a press: also when the touch is cancelled, the object is deactivated, the event
/// system is disabled or a list takes the finger over.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The finger lifted over the object that it pressed.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A finger came down on the object or on any of its descendants.
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

/// That finger has gone.
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A drag starts with the first move, or after a short way when it takes the finger from a
/// descendant that was pressed.
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};
