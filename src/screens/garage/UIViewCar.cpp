#include "screens/garage/UIViewCar.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "screens/garage/GaraManager.h"
#include "screens/garage/GaraVirtualCamera.h"
#include "screens/garage/ShowroomView.h"
#include "screens/garage/UIGaraManager.h"
#include "screens/root/UIInstance.h"

void UIViewCar::OnPointerDown(const PointerEvent&) {
    if (GaraManager::Instance)
        UIInstance::Instance->uiGara->ViewCar();
}

void UIViewCar::OnDrag(const PointerEvent& event) {
    if (GaraManager::Instance && UIInstance::Instance->uiGara->cameraFree)
        GaraManager::Instance->garaVirtualCamera->freeLook->Orbit(event.delta /
                                                                  Service<Screen>().Size().y);
}
