/*
 * Ties a listener's place on the selection bus to its enabled state, and does nothing at either
 * end without a `UIInstance`.
 */
#include "screens/garage/SelectionListener.h"

#include "data/design/BaseItemData.h"
#include "screens/root/UIInstance.h"

void SelectionListener::OnEnable() {
    if (UIInstance::Instance)
        UIInstance::Instance->onItemChanged.Add(this, &SelectionListener::OnItemChanged);
}

void SelectionListener::StopListening() {
    if (UIInstance::Instance)
        UIInstance::Instance->onItemChanged.Remove(this);
}
