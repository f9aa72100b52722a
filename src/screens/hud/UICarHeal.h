#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

class Image;
struct Sprite;
class Text;

/// The car's hit points, beside a green, yellow or red icon.
class UICarHeal : public Component {
public:
    Ref<Text> hp;
    Ref<Image> imghp;
    Asset<Sprite> hpGreen, hpYellow, hpRed;

    void showHP(float value);
};
