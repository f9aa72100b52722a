#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Pointer.h"

class Image;
struct Sprite;

/// Gives a HUD button its pressed picture. On the nitro button it also answers the nitro hint.
class ChangeBtnImage : public Component, public PointerEnterHandler, public PointerExitHandler {
public:
    Ref<Image> img;
    Asset<Sprite> swapImg, defaultImg;
    bool nitro = false;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
};
