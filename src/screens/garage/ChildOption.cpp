/*
 * Shows one item in a garage list and passes clicks on to Garage. Init chooses the picture slot by
 * the item's type; later changes arrive through OnItemChanged, which draws the marks again.
 */
#include "screens/garage/ChildOption.h"

#include "data/design/GameDataManager.h"
#include "platform/ui/Image.h"
#include "screens/garage/Garage.h"

Ref<Image> ChildOption::SlotOf(ItemType kind) const {
    switch (kind) {
    case ItemType::Car: return car;
    case ItemType::DishBrake:
    case ItemType::Rim: return rim;
    case ItemType::Tire: return tire;
    case ItemType::Smoke: return smoke;
    case ItemType::Color: return color;
    case ItemType::Skin: return skin;
    // A kind without a slot gets an empty reference, and Init then leaves out the picture.
    default: return {};
    }
}

void ChildOption::Init(const BaseItemData& item) {
    currentItem = &item;
    gameObject().name = std::string(NameOf(item.itemType)) + " " + std::to_string(item.id);
    if (const Ref<Image> slot = SlotOf(item.itemType)) {
        slot->gameObject().SetActive(true);
        slot->SetSprite(item.itemAvatar);
        slot->color = GameDataManager::Instance->garaCustomData.AvatarTint(item);
    }
    ShowMarks();
}

void ChildOption::OnItemChanged(const BaseItemData& item) {
    // Ignores calls before Init, and changes to other kinds: a new tire leaves the rim cells
    // alone.
    if (!currentItem || item.itemType != currentItem->itemType)
        return;
    if (outline)
        outline->SetActive(item.id == currentItem->id);
    ShowMarks();
}

void ChildOption::ShowMarks() {
    const bool owned = Garage::IsOwned(*currentItem);
    locked->SetActive(!owned);
    select->SetActive(Garage::IsInUse(*currentItem));
    // An owned item does not show this mark, whatever its price in distance.
    if (enoughCondition)
        enoughCondition->SetActive(!owned && Garage::AffordablePrice(*currentItem, UnlockType::Km));
}

void ChildOption::Click() {
    Garage::Select(*currentItem);
}
