/*
 * Offers a repair for coins or a video once Init has opened the popup, and carries it out in
 * FixCar. Opening sets m_offering and Close clears it, so a click that arrives after the popup has
 * closed sells nothing. Both ways of paying close the popup first and repair afterwards.
 */
#include "screens/offers/UICrash.h"

#include "Base/ui/UIAnim.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/GameManager.h"
#include "city/Player.h"
#include "city/car/CarHP.h"
#include "city/missions/MissionInfo.h"
#include "data/PlayerPreb.h"
#include "data/progress/UserDataManager.h"
#include "platform/vehicle/VehicleController.h"
#include "screens/common/Panel.h"
#include "screens/common/VideoReward.h"
#include "screens/hud/UICopChase.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/root/UIInstance.h"

using Base::FirebaseManager;
using namespace FirebaseEvent;

namespace {

// The free city has its own label, and RopeBank reports an empty one without a lookup in
// MissionInfo.
std::string MissionLabel() {
    const MissionType kind = UIInstance::Instance->currentMission;
    if (kind == MissionType::None)
        return VALUE_MAIN_CITY;
    return kind == MissionType::RopeBank ? "" : MissionInfo::Of(kind).label;
}

void Report(const std::string& event) {
    FirebaseManager::LogEvent(event, {{PARAM_MISSION, MissionLabel()}});
}

} // namespace

void UICrash::Init() {
    m_offering = true;
    Reopen(PanelOf(*this));
    Report(POPUP_CRASH_SHOW);
}

void UICrash::ClickCoin() {
    if (!m_offering || !UserDataManager::Instance->IsEnoughCoin(coin))
        return;
    Report(POPUP_CRASH_MONEY);
    FirebaseManager::LogSpendVirtualCurrency(coin, VALUE_FIX_CAR);
    // Closing first clears the offer, so FixCar does not close the popup a second time.
    Close();
    UserDataManager::Instance->SetUserCoin(-coin);
    FixCar();
}

void UICrash::ClickAds() {
    if (!m_offering)
        return;
    VideoReward::RequestOrGrant(this, POPUP_CRASH_VIDEO, [this] {
        // Players with ads removed are left out of the video event, though they get the same
        // repair.
        if (!VideoReward::AreAdsRemoved())
            Report(POPUP_CRASH_VIDEO);
        Close();
        VideoReward::CountWatched();
        FixCar();
    });
}

void UICrash::ClickX() {
    Close();
    Report(POPUP_CRASH_X);
}

void UICrash::Close() {
    m_offering = false;
    main->Hide();
    PanelOf(*this).Hide();
}

void UICrash::FixCar() {
    // Paying a fine repairs the car too, and this popup must not then sell a second repair.
    if (m_offering)
        Close();
    PlayerPreb::AddDailyAchievement(AchievementType::RepairCar);
    // Health and the broken state are stored separately, so both have to be reset; full health
    // alone would leave isCarBreak set.
    Player::Vehicle()->gameObject().Get<CarHP>().hp = CarHP::kWhole;
    GameManager::Instance->isCarBreak = false;
    GameManager::Instance->TurnCar(false);
    UIGamePlayManager::Instance->uiCopChase->Done(UIFeeling::LowHP);
}
