/*
 * Scrolls content inside a view by moving its anchored position. Travel gives the range of
 * positions between the ends, and the other methods measure against it. While a finger holds the
 * content, OnDrag places it and LateUpdate only measures its speed; after OnEndDrag, LateUpdate
 * lets it glide on and pulls it back from beyond an end.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/scene/Time.h"
#include "platform/ui/LayoutGroup.h"

namespace {

// Rates are per second.
constexpr float kFrictionRate = 2.6f;
constexpr float kBrakeRate = 30; ///< Past an end.
constexpr float kSpringRate = 14;
constexpr float kVelocityRate = 25; ///< How quickly the measured speed follows the finger.
constexpr float kRestSpeed = 8;
constexpr float kMostStretch = 220; ///< Canvas units past an end.

} // namespace

// The lowest position lines up the top right edges and the highest the bottom left ones. Content
// 1000 high in a view of 400 can travel 600. Content 300 high with its pivot at the top is padded
// by 100 below, so it cannot travel and stays at the top.
Rect ScrollRect::Travel() const {
    const Rect view = rectTransform().LocalRect();
    const Rect held = content->ToParent(view).Bounds(content->LocalRect());
    // Content smaller than the view rests where its pivot puts it.
    const Vec2 spare = glm::max(view.Size() - held.Size(), 0.0f);
    const Rect padded{held.min - spare * content->pivot,
                      held.max + spare * (1.0f - content->pivot)};
    const Vec2 least = content->anchoredPosition + view.max - padded.max;
    return {least, least + glm::max(held.Size() - view.Size(), 0.0f)};
}

Vec2 ScrollRect::Overshoot(Vec2 position) const {
    const Rect travel = Travel();
    return (position - glm::clamp(position, travel.min, travel.max)) * Axes();
}

void ScrollRect::Place(Vec2 position) {
    // An axis whose weight is 0 keeps its present position.
    content->anchoredPosition = glm::mix(content->anchoredPosition, position, Axes());
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Rect travel = Travel();
    // The lowest position reads as 1, the top right end. The floor of 1 avoids a division by zero
    // when the content fits.
    return (travel.max - content->anchoredPosition) / glm::max(travel.Size(), 1.0f);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    // Travel depends on the content's size, which pending layout could still change.
    RebuildLayout(*content);
    Place(Travel().PointAt(1.0f - position));
    m_velocity = Vec2(0);
}

void ScrollRect::ScrollTo(const RectTransform& item) {
    RebuildLayout(*content);
    const RectTransform& view = rectTransform();
    const Vec2 wanted = content->anchoredPosition + view.LocalRect().Center() -
                        view.ScreenToLocal(item.ScreenRect().Center());
    // Taking off the overshoot stops at the ends, so an item near one rests off centre.
    Place(wanted - Overshoot(wanted));
    m_velocity = Vec2(0);
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0)
        return;
    const Vec2 position = content->anchoredPosition;
    if (m_finger != kNoFinger) {
        m_velocity = glm::mix(m_velocity, (position - m_lastPosition) / seconds,
                              Damping(kVelocityRate, seconds));
        m_lastPosition = position;
        return;
    }

    const Vec2 overshoot = Overshoot(position);
    const bool pastEnd = glm::length(overshoot) > 0.1f;
    m_velocity *= 1 - Damping(pastEnd ? kBrakeRate : kFrictionRate, seconds);
    if (glm::length(m_velocity) < kRestSpeed)
        m_velocity = Vec2(0);
    // A remnant of up to 0.1 is removed at once, since the spring alone would only shrink it.
    Place(position + m_velocity * seconds -
          overshoot * (pastEnd ? Damping(kSpringRate, seconds) : 1));
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (m_finger != kNoFinger || !content)
        return;
    m_finger = event.finger;
    // `m_dragged` follows the finger without resistance, apart from where the content is shown.
    m_dragged = m_lastPosition = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (event.finger != m_finger || !content)
        return;
    const RectTransform& view = rectTransform();
    m_dragged +=
        view.ScreenToLocal(event.position) - view.ScreenToLocal(event.position - event.delta);
    const Vec2 overshoot = Overshoot(m_dragged);
    // Resistance grows with the pull: 220 past an end shows as about 73, and no pull reaches
    // `kMostStretch`.
    Place(m_dragged - overshoot + overshoot / (2.0f + glm::abs(overshoot) / kMostStretch));
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (event.finger == m_finger)
        m_finger = kNoFinger;
}
