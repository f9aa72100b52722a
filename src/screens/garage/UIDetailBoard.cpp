/*
 * Fills the board from one car's design data and passes the same car on to the upgrade rows, which
 * keep their own buttons up to date through `CheckConditions`.
 */
#include "screens/garage/UIDetailBoard.h"

#include "data/design/GameDataManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/garage/ChildUpgrade.h"

namespace {

const std::map<std::string, Color> kTierColors = {
    {"C", {0, 0, 0, 1}}, {"B", {0, 1, 1, 1}},  {"A", {0, 1, 0, 1}},
    {"S", {1, 1, 0, 1}}, {"S+", {1, 0, 0, 1}}, {"SS", {1, 0, 1, 1}},
};

} // namespace

void UIDetailBoard::Init(int id) {
    const CarItemData* car = GameDataManager::Instance->GetItemCarData(id);
    // An unknown id leaves the board showing the car before it.
    if (!car)
        return;
    carItemData = car;
    txtName->SetText(car->name);
    txtTier->SetText(car->tier);
    // A tier missing from the table keeps the text's present colour.
    if (const auto color = kTierColors.find(car->tier); color != kTierColors.end())
        txtTier->color = color->second;
    // With a `star` of 3, images 0 to 2 are lit and the rest are set to `offStar`, which clears
    // what the last car left.
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->SetSprite(i < car->star ? onStar : offStar);
    for (const auto& row : childUpgrades)
        row->Init(*car);
}

void UIDetailBoard::CheckConditions() {
    for (const auto& row : childUpgrades)
        row->CheckCondition();
}
