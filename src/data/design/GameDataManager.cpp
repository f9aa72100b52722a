/*
 * Makes the design tables reachable through one instance, applies the stored quality on enabling,
 * and wraps the daily reward count on disabling or pausing.
 */
#include "data/design/GameDataManager.h"

#include "Base/Find.h"
#include "Base/Singleton.h"
#include "data/PlayerPreb.h"
#include "platform/graphics/Quality.h"

namespace {

constexpr int kFirstWeekDays = 7;
constexpr int kLaterCycleDays = 5;

// A count of 7 ends the first week and returns to 0; after that it wraps at 5. During the first
// week 5 and 6 are left alone. A second run straight after changes nothing more.
void WrapDailyReward() {
    PlayerPreb::SetShowDaily(0);
    if (PlayerPreb::DailyReward() >= kFirstWeekDays) {
        PlayerPreb::SetEndFirstWeek(1);
        PlayerPreb::SetDailyReward(0);
    }
    if (PlayerPreb::DailyReward() >= kLaterCycleDays && PlayerPreb::EndFirstWeek() == 1)
        PlayerPreb::SetDailyReward(0);
}

} // namespace

const CarItemData* GameDataManager::GetItemCarData(int id) const {
    return FindById(carGameData.playerCar, id);
}

void GameDataManager::Awake() {
    KeepFirstInstance(Instance, *this);
}

void GameDataManager::OnEnable() {
    Quality::SetLevel(PlayerPreb::Quality());
}

void GameDataManager::OnDisable() {
    WrapDailyReward();
}

void GameDataManager::OnApplicationPause(bool paused) {
    if (paused)
        WrapDailyReward();
}
