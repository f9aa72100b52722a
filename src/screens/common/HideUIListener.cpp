/*
 * Applies the hide state to a list of objects and to its own alpha, on each raised change and on
 * each enable.
 */
#include "screens/common/HideUIListener.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "screens/common/HideUIManager.h"

void HideUIListener::Awake() {
    HideUIManager::OnHideUIChanged->Add(this, &HideUIListener::Apply);
}

void HideUIListener::OnEnable() {
    Apply(HideUIManager::IsHide());
}

void HideUIListener::Apply(bool isOn) {
    for (const Ref<GameObject>& object : objectsToHide)
        if (object)
            object->SetActive(!isOn);
    if (!autoAlphaWithCanvasGroup)
        return;
    // Hiding adds a group if there is none; showing only looks for one, as without it there is no
    // alpha to restore.
    canvasGroup = isOn ? &gameObject().GetOrAddComponent<CanvasGroup>()
                       : gameObject().GetComponent<CanvasGroup>();
    if (canvasGroup)
        canvasGroup->alpha = isOn ? 0 : 1;
}
