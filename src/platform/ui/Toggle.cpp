/*
 * Keeps the on state and its checkmark in step. A click flips both before the event is raised, so
 * listeners see the new state.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/GameObject.h"

void Toggle::SetIsOn(bool on) {
    if (on == m_isOn)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_isOn = on;
    if (checkmark)
        checkmark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!CanReact())
        return;
    AnnounceClick();
    SetIsOn(!m_isOn);
}
