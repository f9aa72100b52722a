/*
 * Routes touches on the showroom: a press goes to the car list, which counts presses to toggle the
 * free view, and a drag orbits the camera while that view is on. Both are ignored while there is
 * no GaraManager.
 */
#include "screens/garage/UIViewCar.h"

#include "Base/ui/UIAnim.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "screens/common/Panel.h"
#include "screens/garage/GaraManager.h"
#include "screens/garage/GaraVirtualCamera.h"
#include "screens/garage/ShowroomView.h"
#include "screens/garage/UIGaraManager.h"
#include "screens/root/UIInstance.h"

void UIViewCar::OnPointerDown(const PointerEvent&) {
    // A list that is fading out must not take the camera from the screen that follows it.
    UIGaraManager& list = *UIInstance::Instance->uiGara;
    if (GaraManager::Instance && !PanelOf(list).isAnimation())
        list.ViewCar();
}

void UIViewCar::OnDrag(const PointerEvent& event) {
    // Dividing by the screen height makes the turn independent of resolution: 270 pixels on a
    // screen 1080 high give 0.25.
    if (GaraManager::Instance && UIInstance::Instance->uiGara->cameraFree)
        GaraManager::Instance->garaVirtualCamera->freeLook->Orbit(event.delta /
                                                                  Service<Screen>().Size().y);
}
