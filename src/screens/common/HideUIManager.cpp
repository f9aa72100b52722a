/*
 * Passes the toggle's changes on as a shared event, and reports "not hidden" while there is no
 * instance or toggle.
 */
#include "screens/common/HideUIManager.h"

#include "platform/ui/Toggle.h"

bool HideUIManager::IsHide() {
    return instance && instance->toggle && instance->toggle->isOn();
}

void HideUIManager::Start() {
    if (toggle)
        toggle->onValueChanged.Add(this, [](bool isOn) { OnHideUIChanged->Raise(isOn); });
}
