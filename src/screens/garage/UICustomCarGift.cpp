/*
 * Leads the player through six picks, one for each entry of `kPicks`, and then offers the drive
 * out. `Init` lists a few parts of one kind, a tap on a cell comes back through the selection bus
 * to `OnItemChanged`, and `Click_Apply` unlocks the part and moves on to the next kind. `number`
 * holds the position in that round.
 */
#include "screens/garage/UICustomCarGift.h"

#include "Base/Find.h"
#include "data/design/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "platform/ui/Text.h"
#include "screens/garage/GaraManager.h"
#include "screens/garage/GaraVirtualCamera.h"
#include "screens/garage/Garage.h"
#include "screens/root/UILoading.h"

namespace {

constexpr size_t kChoices = 3;

struct Pick {
    ItemType id;
    const char* prompt;
};

constexpr std::array<Pick, 6> kPicks = {{
    {ItemType::Tire, "PICK YOUR TIRE"},
    {ItemType::DishBrake, "PICK YOUR DISH BRAKE"},
    {ItemType::Rim, "PICK YOUR RIM"},
    {ItemType::Color, "PICK YOUR COLOR"},
    {ItemType::Skin, "PICK YOUR SKIN"},
    {ItemType::Smoke, "PICK YOUR SMOKE"},
}};

} // namespace

bool UICustomCarGift::IsOnOffer(int carId) {
    const UserCarData* car = FindById(UserDataManager::Instance->GetUserCarList(), carId);
    // A car the player does not have gets no offer. One tyre or none still counts as not given; a
    // second one ends the offer.
    return car && car->tires.size() <= 1;
}

void UICustomCarGift::OnEnable() {
    if (!UIInstance::Instance || !GaraManager::Instance)
        return;
    SelectionListener::OnEnable();
    // The car has to stand on the spot before the first tap, because `Garage::Preview` fits parts
    // to it.
    const auto& cars = GameDataManager::Instance->carGameData.playerCar;
    if (const CarItemData* car = FindFirst(cars, Garage::IsInUse))
        GaraManager::Instance->ShowCar(*car);
    number = 0;
    mess->SetActive(true);
    btnApply->SetActive(false);
    btnPlay->SetActive(false);
    Init(kPicks.front().id);
}

void UICustomCarGift::Init(ItemType category) {
    content->gameObject().DestroyChildren();
    const Pick* pick = FindById(kPicks, category);
    if (!pick)
        return;
    txtMess->SetText(pick->prompt);
    const auto parts = GameDataManager::Instance->garaCustomData.ItemsOf(category);
    // Shows the first three parts, or fewer when the kind has fewer.
    for (size_t i = 0; i < std::min(kChoices, parts.size()); ++i)
        Garage::AddCell(childOption, content->gameObject(), *parts[i]);
    GaraManager::Instance->garaVirtualCamera->LookAtPart(category);
}

void UICustomCarGift::OnItemChanged(const BaseItemData& part) {
    if (part.itemType == ItemType::Car)
        return;
    currentItemData = &part;
    Garage::Preview(part);
    btnApply->SetActive(true);
}

void UICustomCarGift::Click_Apply() {
    // The button is inactive until a part is selected and again after each apply. A second tap
    // would otherwise count twice and skip a kind, and a tap before any selection would find no
    // part.
    if (!btnApply->IsActiveSelf())
        return;
    btnApply->SetActive(false);
    UserDataManager::Instance->UnlockItem(currentItemData->itemType, currentItemData->id);
    // The count goes up first, so after the first apply it is 1 and points at the second kind; at
    // 6 the round is over.
    if (++number < std::ssize(kPicks)) {
        Init(kPicks[number].id);
        return;
    }
    content->gameObject().DestroyChildren(); // Or a tap on one would offer a seventh pick.
    mess->SetActive(false);
    btnPlay->SetActive(true);
}

void UICustomCarGift::Click_Play() {
    btnPlay->SetActive(false);
    UIInstance::Instance->uiLoading->LoadScence(UILoading::kCity);
}
