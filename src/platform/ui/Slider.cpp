/*
 * Turns a press or a drag into a value between the limits and shows it by the fill and the handle.
 * Both gestures end in SetValue, so listeners hear of real changes alone.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Image.h"

void Slider::SetValue(float value) {
    const float previous = m_value;
    SetValueWithoutNotify(value);
    if (m_value != previous)
        onValueChanged.Raise(m_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN fails each comparison that a clamp makes, so it is caught first.
    m_value = std::isnan(value) ? minValue : glm::clamp(value, minValue, maxValue);
    const float share = InverseLerp(minValue, maxValue, m_value);
    if (fill)
        fill->fillAmount = share;
    if (handle)
        handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!CanReact())
        return;
    const RectTransform& track = handle ? *handle->Parent() : rectTransform();
    const Rect span = track.LocalRect();
    // With limits of 0 and 10, a touch a quarter of the way along the track gives 2.5.
    const float share = InverseLerp(span.min.x, span.max.x, track.ScreenToLocal(event.position).x);
    SetValue(glm::mix(minValue, maxValue, share));
}
