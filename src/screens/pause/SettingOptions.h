#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

class Image;
struct Sprite;
class Text;

/// The rows of choices on the settings screen.

class ChildQuality : public Component {
public:
    QualityType qualityType = QualityType::None;
    Ref<Text> txtTitle;
    Ref<GameObject> box; ///< The mark of the chosen one.

    void Click();
    void On();
    void Off();
};

class BtnChildControl : public Component {
public:
    int mobileController = 0; ///< A `SteeringMode`.
    Ref<Image> main;
    Ref<Text> txtTitle;
    Asset<Sprite> on, off;

    void Click();
    void On();
    void Off();
};
