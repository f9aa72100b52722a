#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

/// The touch area over the showroom. Presses go to the car list, and drags turn the free view.
class UIViewCar : public Component, public PointerDownHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
};
