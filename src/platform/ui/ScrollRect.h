#pragma once

#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"

/// A window on a larger child that a finger drags and flicks. It springs back at the ends.
class ScrollRect : public UIComponent, public DragHandler, public PointerEnterHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    /// From 0 at the left or the bottom to 1 at the right or the top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Brings a descendant of the content as near to the middle as the ends allow.
    void ScrollTo(const RectTransform& item);

    void LateUpdate() override;
    void OnPointerEnter(const PointerEvent&) override { m_velocity = Vec2(0); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    /// The anchored positions at which the content leaves no gap.
    Rect Travel() const;
    Vec2 Overshoot(Vec2 position) const;
    void Place(Vec2 position);

    static constexpr int kNoFinger = -1000;
    int m_finger = kNoFinger;
    Vec2 m_dragged{0}; ///< Where the finger would have the content, were there no ends.
    Vec2 m_lastPosition{0};
    Vec2 m_velocity{0}; ///< Canvas units per second.
};
