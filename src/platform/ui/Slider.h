#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/Control.h"

class Image;

/// A value chosen by dragging from left to right; when not interactable, a progress bar.
class Slider : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    Ref<Image> fill;
    Ref<RectTransform> handle; ///< Optional. It travels the width of its parent.
    Event<float> onValueChanged;

    float value() const { return m_value; }
    /// Clamps, and raises the event when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void Awake() override { SetValueWithoutNotify(m_value); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float m_value = 0;
};
