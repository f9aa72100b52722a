/*
 * Asks again every frame, so a new selection or a changed balance shows without any notice.
 */
#include "screens/garage/PriceButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/garage/Garage.h"

void PriceButton::Update() {
    const BaseItemData* item = selected();
    // No selection counts as unaffordable.
    gameObject().Get<Button>().interactable = item && Garage::AffordablePrice(*item, currency);
}
