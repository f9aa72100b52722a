/*
 * Makes a tab list its parts, aim the camera at them and light itself up; the other tabs are not
 * dimmed here.
 */
#include "screens/garage/btnCustomOption.h"

#include "platform/ui/Image.h"
#include "screens/garage/GaraManager.h"
#include "screens/garage/GaraVirtualCamera.h"
#include "screens/garage/UIGaraCustom.h"
#include "screens/root/UIInstance.h"

void btnCustomOption::Click() {
    UIInstance::Instance->uiGaraCustom->ChangeItem(itemType);
    GaraManager::Instance->garaVirtualCamera->LookAtPart(itemType);
    On();
}

void btnCustomOption::Show(const Asset<Sprite>& background, const Asset<Sprite>& picture) {
    bg->SetSprite(background);
    // Resized after each swap, so that backgrounds of different sizes are not stretched.
    bg->SetNativeSize();
    title->SetSprite(picture);
}
