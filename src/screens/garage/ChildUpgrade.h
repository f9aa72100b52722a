#pragma once

#include "data/Enums.h"
#include "data/progress/UserCarData.h"
#include "platform/scene/Component.h"

class Image;
class Text;
struct CarItemData;

/// One stat on the detail board. Its button buys the next level, or offers it for a video when the
/// player is short of coins.
class ChildUpgrade : public Component {
public:
    static constexpr int kMaxLevel = UserCarData::kMaxUpgradeLevel;

    UpgradeType upgradeType = UpgradeType::None;
    Ref<Image> fill;
    Ref<Image> fillPlus; ///< Behind `fill`: the next level.
    Ref<GameObject> ads;
    Ref<Text> txtUpgradeNumber;
    Ref<Text> txtNumber;
    Ref<Text> txtStage;
    Ref<Text> txtPrice;
    int price = 0;
    Ref<GameObject> btnUpgrade;
    Ref<GameObject> btnMax;

    void Init(const CarItemData& car);
    void CheckCondition();
    void ClickUpgrade();

    void OnDisable() override;

private:
    int Level(const CarItemData& car) const;
    bool CanUpgrade(const CarItemData& car) const;
    void UpgradeForVideo(const CarItemData& car);
    void UpgradeForCoins(const CarItemData& car);
    void RaiseLevel(const CarItemData& car);
    void StopBars();
};
