/*
 * Gathers the steps by which the garage's screens ask about ownership, take payment, and pass a
 * selection round. Ownership and balances live in `UserDataManager`, while the selection travels
 * over the `onItemChanged` bus in `UIInstance`. A purchase asks `AffordablePrice` first and hands
 * the result to `Pay`, which does not look at the balance itself.
 */
#include "screens/garage/Garage.h"

#include "Base/Find.h"
#include "Base/state/GameStateManager.h"
#include "city/car/CarCustomManager.h"
#include "data/design/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "screens/common/Panel.h"
#include "screens/common/UISuggestCursor.h"
#include "screens/garage/ChildOption.h"
#include "screens/garage/GaraManager.h"
#include "screens/garage/UIGaraManager.h"
#include "screens/root/UILoading.h"

namespace Garage {
namespace {

bool CanMeet(const UnlockPrice& price) {
    const UserDataManager& player = *UserDataManager::Instance;
    switch (price.unlockType) {
    case UnlockType::Coins: return player.IsEnoughCoin(price.unlockPrice);
    case UnlockType::Gems: return player.IsEnoughGem(price.unlockPrice);
    case UnlockType::Km: return player.IsEnoughKm(price.unlockPrice);
    // A video needs no balance, so it can be met at any time.
    case UnlockType::Ads: return true;
    default: return false;
    }
}

} // namespace

bool IsOwned(const BaseItemData& item) {
    return UserDataManager::Instance->IsItemUnlocked(item.itemType, item.id);
}

bool IsInUse(const BaseItemData& item) {
    return UserDataManager::Instance->GetCurrentItemUserUse(item.itemType) == item.id;
}

// Currency and balance are tested together, so a price that is too high does not end the search.
// With coin prices of 900 and 400 and 500 coins in hand, the result is the 400 one. The pointer
// leads into the item's own price list.
const UnlockPrice* AffordablePrice(const BaseItemData& item, UnlockType currency) {
    return FindFirst(item.unlockPrice, [currency](const UnlockPrice& price) {
        return price.unlockType == currency && CanMeet(price);
    });
}

void Pay(const UnlockPrice& price) {
    // The setters take a change, not a new balance: a price of 300 is passed as -300.
    if (price.unlockType == UnlockType::Coins)
        UserDataManager::Instance->SetUserCoin(-price.unlockPrice);
    else if (price.unlockType == UnlockType::Gems)
        UserDataManager::Instance->SetUserGem(-price.unlockPrice);
}

void ClaimAchievementOf(int carId) {
    // The reward's type is compared as well as its value, because for another type of reward the
    // same number need not mean a car.
    const auto awardsTheCar = [carId](const AchievementData& achievement) {
        return achievement.rewardType == RewardType::Car && achievement.value == carId;
    };
    const auto& achievements = GameDataManager::Instance->achievementDatas.achievementData;
    if (const AchievementData* achievement = FindFirst(achievements, awardsTheCar))
        UserDataManager::Instance->SetClaimAchievement(achievement->id, true);
}

void Select(const BaseItemData& item) {
    UIInstance::Instance->onItemChanged.Raise(item);
}

void SelectInList(const BaseItemData& item, GameObject& content) {
    Select(item);
    ScrollRect& list = *Ref<ScrollRect>(content.GetComponentInParent<ScrollRect>());
    // Cells may have been added just before this call, and without a rebuild they would not have
    // their final places to scroll to.
    RebuildLayout(list.rectTransform());
    // Cells are matched by address, so `item` must be the very object that was given to `AddCell`,
    // not a copy.
    for (const ChildOption* cell : content.GetComponentsInChildren<ChildOption>())
        if (cell->currentItem == &item)
            list.ScrollTo(cell->gameObject().Get<RectTransform>());
}

void AddCell(const Template& cell, GameObject& parent, const BaseItemData& item) {
    cell.Instantiate(&parent).Get<ChildOption>().Init(item);
}

// Needs a car on show, so `GaraManager::ShowCar` must have run.
void Preview(const BaseItemData& part) {
    GaraManager::Instance->car->Get<CarCustomManager>().CustomCar(part.itemType, part.id);
}

void HideHint(UIInstance::Hint hint) {
    UIInstance::Instance->suggestCursor[hint]->gameObject().SetActive(false);
}

void ReturnToList() {
    Reopen(PanelOf(*UIInstance::Instance->uiGara));
    UIInstance::Instance->BtnDelay();
}

void LeaveForCity() {
    UIInstance::Instance->uiLoading->LoadScence(UILoading::kCity);
    GameStateManager::Play();
}

} // namespace Garage
