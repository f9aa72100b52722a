/*
 * Gives the pickups their effects by overriding the hooks of CollectItem. Its trigger calls
 * CollectedAction(), which leads to Off() and the cooldown, and the cooldown ends in On(). Money
 * and mission points also use Tally() to keep shared counts in GameManager.
 */
#include "city/pickups/Pickups.h"

#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/GameManager.h"
#include "city/Player.h"
#include "city/missions/MissionCall.h"
#include "data/PlayerPreb.h"
#include "data/progress/UserDataManager.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/vehicle/VehicleController.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/offers/UIGameOtherGift.h"
#include "screens/root/UIInstance.h"

using Base::FirebaseManager;

namespace {

constexpr int kCoinsInPile = 500;
constexpr int kGemsInGem = 5;
constexpr float kNitroInCanister = 10;

} // namespace

void Money::CollectedAction() {
    CollectItem::CollectedAction();
    // Counted here and not in Off(), so a pickup that loads with its cooldown still running is not
    // counted; Tally() then ignores its On() as well.
    Tally(GameManager::Instance->coinCollected, true);
    if (collectItemType == CollectItemType::MoutainMoney) {
        UserDataManager::Instance->SetUserCoin(kCoinsInPile);
        FirebaseManager::LogEarnVirtualCurrency(kCoinsInPile, FirebaseEvent::VALUE_MAIN_CITY);
        UIGamePlayManager::Instance->uIGameOtherGift->ShowBonusCoin();
        PlayerPreb::AddDailyAchievement(AchievementType::CollectCoin);
    } else if (collectItemType == CollectItemType::Gem) {
        UserDataManager::Instance->SetUserGem(kGemsInGem);
        FirebaseManager::LogEarnVirtualCurrency(kGemsInGem, FirebaseEvent::VALUE_MAIN_CITY_DIAMON);
    }
}

void Money::Off() {
    CollectItem::Off();
    cirlceGlow->Stop();
}

void Money::On() {
    CollectItem::On();
    cirlceGlow->Play();
    Tally(GameManager::Instance->coinCollected, false);
}

void NitroItem::CollectedAction() {
    CollectItem::CollectedAction();
    Player::Vehicle()->nitro += kNitroInCanister;
}

void MissionPoint::Start() {
    CollectItem::Start();
    // If time was left, the countdown has already been started, and it reads currentTime on every
    // tick. With 40 seconds left, setting 1 makes the point ready after one more second.
    if (isSuggestMission && UIInstance::Instance->missionSuggest == static_cast<int>(missionType))
        currentTime = 1;
}

void MissionPoint::CollectedAction() {
    Off();
    UIGamePlayManager::Instance->missionCall->ShowMission(missionType);
}

void MissionPoint::Off() {
    CollectItem::Off();
    cirlceGlow->Stop();
    Tally(GameManager::Instance->missionCollected, true);
}

void MissionPoint::On() {
    CollectItem::On();
    cirlceGlow->Play();
    Tally(GameManager::Instance->missionCollected, false);
}

void FixPoint::CollectedAction() {
    CollectItem::CollectedAction();
    onCollected.Raise();
}
