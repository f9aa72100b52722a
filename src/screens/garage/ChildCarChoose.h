#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

class Image;
class Text;
struct CarItemData;
struct Sprite;

/// One card of the first car chooser. Taking its car ends the trial for good.
class ChildCarChoose : public Component {
public:
    Ref<Text> txtName;
    Ref<Text> txtAccel;
    Ref<Text> txtSpeed;
    std::vector<Ref<Image>> stars;
    Ref<Image> car;
    Asset<Sprite> onStar;
    Asset<Sprite> offStar;
    const CarItemData* carItemData = nullptr;

    void Init(const CarItemData& item);
    /// Takes the car for free, or after a video.
    void Click() { Take(false); }
    void ClickAds();

private:
    void Take(bool forVideo);
};
