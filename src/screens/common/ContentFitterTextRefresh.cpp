/*
 * Rebuilds the object's layout when its text reports a layout change; `Awake` finds the
 * `RectTransform` before `Start` subscribes.
 */
#include "screens/common/ContentFitterTextRefresh.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

void ContentFitterTextRefresh::RefreshContentFitters() {
    // An object that is switched off skips the rebuild.
    if (rectTransform && gameObject().IsActiveSelf())
        RebuildLayout(*rectTransform);
}

void ContentFitterTextRefresh::Awake() {
    rectTransform = gameObject().GetComponent<RectTransform>();
}

void ContentFitterTextRefresh::Start() {
    if (contentText)
        contentText->onLayoutChanged.Add(this, &ContentFitterTextRefresh::RefreshContentFitters);
}
