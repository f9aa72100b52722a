#pragma once

#include "data/Enums.h"
#include "platform/scene/Template.h"
#include "screens/garage/SelectionListener.h"

class Text;
class btnCustomOption;

/// The customisation screen: lists one kind of part, tries the selected one on the car, and
/// unlocks or equips it.
class UIGaraCustom : public SelectionListener {
public:
    Template childOption;
    Ref<GameObject> content;
    Ref<Text> txtPrice;
    std::vector<Ref<btnCustomOption>> btnCustomOptions; ///< Skins first.
    Ref<GameObject> defaultChild; ///< Holds the cell of the part that the car came with.
    const BaseItemData* currentItemData = nullptr;
    Ref<Text> txtGem;
    Ref<GameObject> btnAds;
    Ref<GameObject> btnCoin;
    Ref<GameObject> btnGems;
    Ref<GameObject> btnDone;  ///< Equips.
    Ref<GameObject> btnDoned; ///< Says that it is equipped.

    void ChangeItem(ItemType category);
    void OnItemChanged(const BaseItemData& part) override;

    void ClickAds() { Unlock(UnlockType::Ads); }
    void ClickCoin() { Unlock(UnlockType::Coins); }
    void ClickGem() { Unlock(UnlockType::Gems); }
    void ClickDone();
    void ClickBack();

    void OnEnable() override;

private:
    void Unlock(UnlockType currency);
};
