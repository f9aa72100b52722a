/*
 * Turns touches into handler calls, with one map entry for each finger that landed on something.
 * Landing sends enter, then down; moving may turn the press into a drag; lifting sends up, perhaps
 * a click, the end of a drag and exit, in that order. A finger that lands on nothing gets no
 * entry, so its later phases are ignored.
 */
#include "platform/ui/TouchRouter.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/UIQuery.h"

#include <utility>

namespace {

/// How far a finger may wander on a button before a list takes it, in screen heights.
constexpr float kDragThreshold = 0.02f;

enum class To { Enabled, All };

/// What ends a gesture goes to disabled components too, so that none is left held.
template <class Handler>
void Send(const Ref<GameObject>& object, void (Handler::*call)(const PointerEvent&),
          const PointerEvent& event, To to = To::Enabled) {
    // By index: a handler may add components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        // The loop also tests the object again on each turn, since a handler may destroy it.
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && (to == To::All || component.IsActiveAndEnabled()))
            Guarded("a touch", [&] { (handler->*call)(event); });
    }
}

// Climbs to the nearest drag handler, so that a finger that lands on a button in a list can drag
// the list.
GameObject* DragTarget(GameObject* hit) {
    while (hit && !hit->GetComponent<DragHandler>())
        hit = hit->Parent();
    return hit;
}

} // namespace

void TouchRouter::Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // If the same finger is still held, its objects get their up and exit before the entry is
        // overwritten.
        Release(touch.finger, false);
        Press(touch);
    } else if (const auto finger = m_fingers.find(touch.finger); finger != m_fingers.end()) {
        // An ended touch delivers its last stretch of movement before the release; a cancelled one
        // does not.
        if (touch.phase != TouchPhase::Cancelled)
            Move(finger->second, touch.position);
        if (touch.phase != TouchPhase::Moved)
            Release(touch.finger, touch.phase == TouchPhase::Ended);
    }
}

void TouchRouter::ReleaseAll() {
    ReleaseIf([](const Finger&) { return true; });
}

void TouchRouter::ReleaseLost() {
    ReleaseIf([](const Finger& finger) {
        // The hit object is the first one entered, so the front is there for every entry. A
        // pressed button decides until the list around it takes the drag; from then on the list
        // does.
        const Ref<GameObject>& held = finger.dragging ? finger.dragged : finger.entered.front();
        const Ref<GameObject>& owner = finger.pressed ? finger.pressed : held;
        return !owner || !owner->IsActiveInHierarchy();
    });
}

void TouchRouter::ReleaseIf(bool (*condition)(const Finger&)) {
    for (auto next = m_fingers.begin(); next != m_fingers.end();) {
        // Stepped past first, because the release takes this entry out of the map.
        const auto finger = next++;
        if (condition(finger->second))
            Release(finger->first, false);
    }
}

void TouchRouter::Press(const Touch& touch) {
    GameObject* hit = UIQuery::HitTest(touch.position);
    if (!hit)
        return;
    Finger& finger = m_fingers[touch.finger];
    finger = {
        {touch.finger, touch.position, touch.position}, UIQuery::PressTarget(hit), DragTarget(hit)};
    for (GameObject* object = hit; object; object = object->Parent())
        finger.entered.emplace_back(object);

    for (const Ref<GameObject>& object : finger.entered)
        Send(object, &PointerEnterHandler::OnPointerEnter, finger.event);
    Send(finger.pressed, &PointerDownHandler::OnPointerDown, finger.event);
}

void TouchRouter::Move(Finger& finger, Vec2 position) {
    PointerEvent& event = finger.event;
    // The position is kept current even when there is nothing to drag, because Release looks there
    // for the click.
    event.delta = position - std::exchange(event.position, position);
    if (event.delta == Vec2(0) || !finger.dragged)
        return;

    if (!finger.dragging) {
        // On a screen 2000 pixels high the finger must get 40 pixels from where it landed. When
        // one object is both pressed and dragged, as a slider is, the drag starts at once.
        if (finger.pressed && finger.pressed != finger.dragged) {
            if (glm::distance(position, event.pressPosition) <
                kDragThreshold * Service<Screen>().height)
                return;
            // Clearing the press gives the button its up now and rules out a click or a second up
            // later.
            Send(std::exchange(finger.pressed, nullptr), &PointerUpHandler::OnPointerUp, event,
                 To::All);
        }
        finger.dragging = true;
        Send(finger.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(finger.dragged, &DragHandler::OnDrag, event);
}

void TouchRouter::Release(int id, bool mayClick) {
    // Taken out before any handler runs, so that a handler that leads back here cannot release the
    // finger twice.
    const auto entry = m_fingers.extract(id);
    if (!entry)
        return;
    const Finger& finger = entry.mapped();
    const PointerEvent& event = finger.event;

    Send(finger.pressed, &PointerUpHandler::OnPointerUp, event, To::All);
    // A click needs the same press target under the finger at the end. If both are null, Send
    // calls nobody.
    if (mayClick && finger.pressed == UIQuery::PressTarget(UIQuery::HitTest(event.position)))
        Send(finger.pressed, &PointerClickHandler::OnPointerClick, event);
    if (finger.dragging)
        Send(finger.dragged, &DragHandler::OnEndDrag, event, To::All);
    for (const Ref<GameObject>& object : finger.entered)
        Send(object, &PointerExitHandler::OnPointerExit, event, To::All);
}
