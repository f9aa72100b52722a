#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;

/// Hides its objects, and fades its own out, while the toggle of `HideUIManager` is on.
class HideUIListener : public Component {
public:
    bool autoAlphaWithCanvasGroup = true;
    std::vector<Ref<GameObject>> objectsToHide;

    void Awake() override;
    void OnEnable() override;

private:
    void Apply(bool isOn);

    Ref<CanvasGroup> canvasGroup;
};
