/*
 * Fills one card of the car chooser, unlocks its car when picked and opens the daily hunt. Both
 * ways of picking end in Take, where a stored flag shared by all cards lets only the first pick
 * through.
 */
#include "screens/garage/ChildCarChoose.h"

#include "Base/ui/UIAnim.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "data/PlayerPreb.h"
#include "data/design/CarGameData.h"
#include "data/progress/UserDataManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/common/Panel.h"
#include "screens/common/VideoReward.h"
#include "screens/daily/UIDailyHunt.h"
#include "screens/garage/Garage.h"
#include "screens/garage/UIChooseCar.h"

#include <fmt/format.h>

void ChildCarChoose::Init(const CarItemData& item) {
    // Only the address is kept, and Take reads it later, so the item must outlive the card.
    carItemData = &item;
    txtName->SetText(item.name);
    txtAccel->SetText(fmt::to_string(item.accel));
    txtSpeed->SetText(fmt::to_string(item.speed));
    // Bounded by the card's images too: six stars on a card with five images light five.
    for (int i = 0; i < item.star && i < std::ssize(stars); ++i)
        stars[i]->SetSprite(onStar);
    car->SetSprite(item.itemAvatar);
    car->rectTransform().SetSize({384, 192});
}

void ChildCarChoose::ClickAds() {
    VideoReward::RequestOrGrant(this, "ChooseCar_Ads", [this] { Take(true); });
}

void ChildCarChoose::Take(bool forVideo) {
    using namespace FirebaseEvent;
    if (PlayerPreb::FirstTimeTryCar() != 0)
        return; // Another card was taken first.
    UserDataManager::Instance->UnlockItem(ItemType::Car, carItemData->id);
    Garage::ClaimAchievementOf(carItemData->id);
    Base::FirebaseManager::LogEvent(CHOOSE_CAR + carItemData->itemAvatar.Name(),
                                    {{PARAM_TYPE, forVideo ? VALUE_ADS : VALUE_FREE}});
    // From here on Take returns early on every card, and UIDailyReward skips the chooser.
    PlayerPreb::SetFirstTimeTryCar(1);
    if (forVideo)
        VideoReward::CountWatched();

    UIInstance& screens = *UIInstance::Instance;
    screens.BtnDelay(); // Or a double tap would press a goal's GO.
    PanelOf(*screens.uIChooseCar).Hide();
    screens.uIDailyHunt->Open();
}
