/*
 * Registers the switch with the UI system when it awakes.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ui/UISystem.h"

void EventSystem::Awake() {
    Service<UISystem>().Register(*this);
}
