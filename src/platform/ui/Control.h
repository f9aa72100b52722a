#pragma once

#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"

/// What buttons, toggles and sliders share: they can be pressed and switched off, and show it.
class Control : public UIComponent, public PointerDownHandler, public PointerUpHandler {
public:
    bool interactable = true;
    bool dimWhenDisabled = true;
    float pressedScale = 0.93f;
    bool silent = false; ///< Makes no click sound.

    /// Also false while it is inactive, or an ancestor is locked or in a group that is off.
    bool CanReact() const;
    bool IsPressed() const { return m_fingers > 0; }

    /// How it and its descendants are drawn just now.
    float LookScale() const { return glm::mix(1.0f, pressedScale, m_sunk); }
    float LookBrightness() const;

    void Update() override;
    void OnDisable() override { m_sunk = 0; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void AnnounceClick();

private:
    int m_fingers = 0;
    float m_sunk = 0; ///< 0 at rest, 1 fully pressed.
};
