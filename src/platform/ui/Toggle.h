#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/Control.h"

/// A control that a tap switches on and off.
class Toggle : public Control, public PointerClickHandler {
public:
    Ref<GameObject> checkmark; ///< Active while it is on.
    Event<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    /// Raises the event when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Awake() override { SetIsOnWithoutNotify(m_isOn); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool m_isOn = false;
};
