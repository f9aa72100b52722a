#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

class ChildUpgrade;
class Image;
class Text;
struct CarItemData;
struct Sprite;

/// The name, tier, stars and upgrade rows of the car selected in the list.
class UIDetailBoard : public Component {
public:
    Ref<Text> txtName;
    Ref<Text> txtTier;
    std::vector<Ref<Image>> stars;
    Asset<Sprite> onStar;
    Asset<Sprite> offStar;
    std::vector<Ref<ChildUpgrade>> childUpgrades;
    const CarItemData* carItemData = nullptr;

    void Init(int id);
    /// Sets every row's buttons for the car and the player's coins.
    void CheckConditions();
};
