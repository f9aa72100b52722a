#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

class Image;
struct Sprite;

/// One tab of the customisation screen: it lists a kind of part and turns the camera to it.
class btnCustomOption : public Component {
public:
    ItemType itemType = ItemType::None;
    Ref<Image> bg;
    Ref<Image> title;
    Asset<Sprite> titleOn;
    Asset<Sprite> titleOff;
    Asset<Sprite> bgOn;
    Asset<Sprite> bgOff;

    void Click();
    void On() { Show(bgOn, titleOn); }
    void Off() { Show(bgOff, titleOff); }

private:
    void Show(const Asset<Sprite>& background, const Asset<Sprite>& picture);
};
