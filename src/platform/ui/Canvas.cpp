/*
 * Works out a canvas's scale and whether it shows, and registers it with the UI system when it
 * awakes.
 */
#include "platform/ui/Canvas.h"

#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/UISystem.h"

float Canvas::ScaleFactor() const {
    const auto* scaler = gameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(Service<Screen>().Size()) : 1;
}

bool Canvas::IsShown() const {
    return IsActiveAndEnabled() && (!camera || camera->IsShown());
}

void Canvas::Awake() {
    Service<UISystem>().Register(*this);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    // The lower limit of one pixel keeps the scale above zero.
    const Vec2 scale = glm::max(screenSize, 1.0f) / referenceResolution;
    if (!matchWidthOrHeight || screenSize.x < screenSize.y)
        return glm::min(scale.x, scale.y);
    // A weighted geometric mean: scales of 2 and 0.5 matched at 0.5 give 1.
    return glm::pow(scale.x, 1 - *matchWidthOrHeight) * glm::pow(scale.y, *matchWidthOrHeight);
}
