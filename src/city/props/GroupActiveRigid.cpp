/*
 * Collects the props below its object once, in Awake(), and passes a switch-on or a reset to each;
 * props added later are not reached.
 */
#include "city/props/GroupActiveRigid.h"

#include "city/props/TriggerActiveRigid.h"
#include "platform/scene/GameObject.h"

void GroupActiveRigid::Awake() {
    const auto found = gameObject().GetComponentsInChildren<TriggerActiveRigid>();
    _activeRigiControllers.assign(found.begin(), found.end());
}

void GroupActiveRigid::ActiveRigids() {
    for (const Ref<TriggerActiveRigid>& prop : _activeRigiControllers) {
        // A prop destroyed since Awake() leaves an empty reference here.
        if (prop)
            prop->ActiveRigid(true);
    }
}

void GroupActiveRigid::ResetRigids() {
    for (const Ref<TriggerActiveRigid>& prop : _activeRigiControllers) {
        if (prop)
            prop->Reset();
    }
}
