/*
 * Lists the parts of one kind, tries the selected one on the car, and sells it for coins, gems or
 * a video. `ChangeItem` builds the cells and raises a first selection; `OnItemChanged` then
 * records the part and sets the buttons that `Unlock` and `ClickDone` act on. Both of those end by
 * raising the selection again, which is how the buttons learn of a new owner or a new part in use.
 */
#include "screens/garage/UIGaraCustom.h"

#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/car/CarCustomManager.h"
#include "city/sound/SoundControl.h"
#include "data/PlayerPreb.h"
#include "data/design/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/common/VideoReward.h"
#include "screens/garage/GaraManager.h"
#include "screens/garage/GaraVirtualCamera.h"
#include "screens/garage/Garage.h"
#include "screens/garage/btnCustomOption.h"

#include <fmt/format.h>

namespace {

/// What analytics calls a kind of part, and the coins and gems spent on it.
struct Labels {
    std::string key;
    std::string coins;
    std::string gems;
};

Labels LabelsOf(ItemType category) {
    using namespace FirebaseEvent;
    switch (category) {
    case ItemType::DishBrake:
        return {PARAM_DISHBRAKE, VALUE_UNLOCK_DISHBRAKE_COIN, VALUE_UNLOCK_DISHBRAKE_DIAMON};
    case ItemType::Tire: return {PARAM_TIRE, VALUE_UNLOCK_TIRE_COIN, VALUE_UNLOCK_TIRE_DIAMON};
    case ItemType::Rim: return {PARAM_RIM, VALUE_UNLOCK_RIM_COIN, VALUE_UNLOCK_RIM_DIAMON};
    case ItemType::Smoke: return {PARAM_SMOKE, VALUE_UNLOCK_SMOKE_COIN, VALUE_UNLOCK_SMOKE_DIAMON};
    case ItemType::Color: return {PARAM_COLOR, VALUE_UNLOCK_COLOR_COIN, VALUE_UNLOCK_COLOR_DIAMON};
    case ItemType::Skin: return {PARAM_SKIN, VALUE_UNLOCK_SKIN_COIN, VALUE_UNLOCK_SKIN_DIAMON};
    // Other kinds get empty labels.
    default: return {};
    }
}

void CountCustomised(const BaseItemData& part) {
    Base::FirebaseManager::LogEvent(FirebaseEvent::CUSTOM,
                                    {{LabelsOf(part.itemType).key, std::to_string(part.id)}});
    PlayerPreb::AddDailyGoal(GoalType::CustomizeCar);
}

/// The part that the car on show left the factory with. Each list is in id order.
int FactoryPart(ItemType category) {
    // Only the factory colour depends on the car, so it needs one on show. Smoke starts at id 1
    // and the other kinds at id 0.
    if (category == ItemType::Color)
        return UserDataManager::Instance->GetDefaultColor(
            GaraManager::Instance->car->Get<CarCustomManager>().id);
    return category == ItemType::Smoke ? 1 : 0;
}

void Grant(const BaseItemData& part) {
    // The unlock comes before the selection, because `OnItemChanged` reads ownership to choose its
    // buttons.
    UserDataManager::Instance->UnlockItem(part.itemType, part.id);
    SoundControl::Instance->PlayShot(SoundControl::Instance->claim);
    Garage::Select(part);
}

void UnlockForVideo(const BaseItemData& part) {
    // The video may end after the part was bought by another way.
    if (Garage::IsOwned(part))
        return;
    if (!VideoReward::AreAdsRemoved())
        CountCustomised(part);
    VideoReward::CountWatched();
    Grant(part);
}

} // namespace

void UIGaraCustom::OnEnable() {
    if (!UIInstance::Instance || !GaraManager::Instance)
        return;
    // Listening starts before `ChangeItem`, whose first selection would otherwise be missed and
    // leave the buttons unset.
    SelectionListener::OnEnable();
    ChangeItem(ItemType::Skin);
    // Comes after `ChangeItem`, which switches every tab off.
    btnCustomOptions.at(0)->On();
}

void UIGaraCustom::ChangeItem(ItemType category) {
    for (const auto& tab : btnCustomOptions)
        tab->Off();
    // Cells live under two parents, the factory part's apart from the rest, so both are emptied.
    content->DestroyChildren();
    defaultChild->DestroyChildren();
    content->GetComponentInParent<ScrollRect>()->SetNormalizedPosition({0, 1});
    // Lights have no cells here: the lists stay empty and the earlier selection stands.
    if (category == ItemType::Light)
        return;

    const auto parts = GameDataManager::Instance->garaCustomData.ItemsOf(category);
    const int factoryPart = FactoryPart(category);
    // The part in use wins wherever it comes in the list. With factory part 0 and part 3 in use, 0
    // is held until 3 replaces it; with part 2 in use and factory colour 5, 2 is kept because
    // `first` is already set.
    const BaseItemData* first = nullptr;
    for (const BaseItemData* part : parts) {
        const bool isFactory = part->id == factoryPart;
        Garage::AddCell(childOption, isFactory ? *defaultChild : *content, *part);
        // A damaged save may name a part that does not exist.
        if (Garage::IsInUse(*part) || (isFactory && !first))
            first = part;
    }
    if (first)
        Garage::SelectInList(*first, *content);
}

void UIGaraCustom::OnItemChanged(const BaseItemData& part) {
    // Cars are announced on the same bus, and none of the steps below suit one.
    if (part.itemType == ItemType::Car)
        return;
    currentItemData = &part;
    const bool owned = Garage::IsOwned(part);
    // An owned part shows one of these two buttons, and a part not yet owned shows neither.
    btnDone->SetActive(owned && !Garage::IsInUse(part));
    btnDoned->SetActive(owned && Garage::IsInUse(part));

    // Each button starts hidden and comes back only for a part that is not owned and has a price
    // in that currency. The player's balance plays no role here, so a price stays visible even
    // when it is out of reach.
    const auto offer = [&](UnlockType currency, GameObject& button, Ref<Text> label) {
        button.SetActive(false);
        for (const UnlockPrice& price : part.unlockPrice) {
            if (owned || price.unlockType != currency)
                continue;
            button.SetActive(true);
            // The video button passes no label, as it has no amount to show.
            if (label)
                label->SetText(std::to_string(price.unlockPrice));
        }
    };
    offer(UnlockType::Coins, *btnCoin, txtPrice);
    offer(UnlockType::Gems, *btnGems, txtGem);
    offer(UnlockType::Ads, *btnAds, {});
    // Parts that are not owned are tried on too; nothing is saved by it.
    Garage::Preview(part);
}

// Needs a selection to have arrived. Price and ownership are checked at the tap itself, so a
// button left active for a moment cannot buy a part twice or beyond the balance.
void UIGaraCustom::Unlock(UnlockType currency) {
    const BaseItemData& part = *currentItemData;
    const UnlockPrice* price = Garage::AffordablePrice(part, currency);
    if (!price || Garage::IsOwned(part))
        return;
    if (currency == UnlockType::Ads) {
        // The callback holds the part that was selected at the tap, so choosing another while the
        // video runs does not change what is granted.
        VideoReward::RequestOrGrant(this, fmt::format("GARA_CUSTOM_ITEM_{}", NameOf(part.itemType)),
                                    [&part] { UnlockForVideo(part); });
        return;
    }
    const Labels labels = LabelsOf(part.itemType);
    if (currency == UnlockType::Coins)
        Base::FirebaseManager::LogSpendVirtualCurrency(price->unlockPrice, labels.coins);
    CountCustomised(part);
    if (currency == UnlockType::Gems)
        Base::FirebaseManager::LogSpendVirtualCurrency(price->unlockPrice, labels.gems);
    Grant(part);
    Garage::Pay(*price);
}

void UIGaraCustom::ClickDone() {
    if (!Garage::IsOwned(*currentItemData))
        return;
    UserDataManager::Instance->SetCurrentItemUserUse(currentItemData->itemType,
                                                     currentItemData->id);
    // Raised again so that `OnItemChanged` swaps `btnDone` for `btnDoned`.
    Garage::Select(*currentItemData);
}

// Only the camera is moved here; the panels are left as they are.
void UIGaraCustom::ClickBack() {
    GaraManager::Instance->garaVirtualCamera->SwitchState(CameraType::Car);
}
