/*
 * Turns a double press into a toggle of HUD elements, taking the direction from their present
 * alpha instead of a separate flag.
 */
#include "screens/hud/DoubleTap.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

void DoubleTap::OnPointerDown(const PointerEvent&) {
    if (CountPress(*this))
        OnDoubleTap();
}

void TouchInput::OnDoubleTap() {
    CanvasGroup& group = gameObject().Get<CanvasGroup>();
    const bool show = group.alpha == 0;
    group.alpha = show ? 1 : 0;
    minimap->SetActive(show);
}

void HideSpecificUI::OnDoubleTap() {
    // The first image decides for the whole list; an empty list is left alone.
    const bool show = !imgUi.empty() && imgUi.front()->color.a == 0;
    for (const auto& image : imgUi)
        image->SetAlpha(show ? 1 : 0);
}
