/*
 * Rebuilds the layout from its own rectangle whenever the linked text reports a new layout.
 */
#include "Base/utilities/ContentFitterRefresh.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

void ContentFitterRefresh::Start() {
    if (contentText)
        contentText->onLayoutChanged.Add(this, &ContentFitterRefresh::RefreshContentFitters);
}

void ContentFitterRefresh::RefreshContentFitters() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    // Does nothing without a rectangle or while the object is switched off.
    if (rect && gameObject().IsActiveSelf())
        RebuildLayout(*rect);
}
