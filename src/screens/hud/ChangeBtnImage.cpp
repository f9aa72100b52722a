/*
 * Swaps the button's picture as a pointer enters and leaves; entering the nitro button also
 * dismisses its hint.
 */
#include "screens/hud/ChangeBtnImage.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "screens/common/UISuggestCursor.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/root/UIInstance.h"

#include <utility>

void ChangeBtnImage::OnPointerEnter(const PointerEvent&) {
    img->SetSprite(swapImg);
    // Reading the flag also clears it, so later entries leave the cursor alone.
    if (nitro && std::exchange(UIInstance::Instance->nitroCursor, false))
        UIGamePlayManager::Instance->nitroSuggestCursor->gameObject().SetActive(false);
}

void ChangeBtnImage::OnPointerExit(const PointerEvent&) {
    img->SetSprite(defaultImg);
}
