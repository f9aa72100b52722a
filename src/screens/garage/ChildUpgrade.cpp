/*
 * Shows one stat of a car and raises it a level for coins or for a video. Init works out the
 * price, the numbers and the bars from the stored level; CheckCondition then chooses between coins
 * and video by the balance. ClickUpgrade reads that choice back from whether `ads` is active, so
 * both must have run before a click. Either way of paying ends in RaiseLevel, which stores the
 * level and has the board show the car again.
 */
#include "screens/garage/ChildUpgrade.h"

#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/sound/SoundControl.h"
#include "data/PlayerPreb.h"
#include "data/design/CarGameData.h"
#include "data/progress/UserDataManager.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "screens/common/TextExtension.h"
#include "screens/common/VideoReward.h"
#include "screens/garage/GaraManager.h"
#include "screens/garage/Garage.h"
#include "screens/garage/UIDetailBoard.h"
#include "screens/garage/UIGaraManager.h"

#include <fmt/format.h>

namespace {

constexpr int kFirstPrice = 2000;
constexpr int kPriceStep = 500;

struct Stat {
    float base = 0;
    float perLevel = 0;
    // Stays 1 for a type that StatOf does not list, so the bars never divide by zero.
    float fullBar = 1;
};

// A speed step is a hundredth of the car's own speed, so 300 gains 3 a level. The other steps are
// the same for every car.
Stat StatOf(const CarItemData& car, UpgradeType type) {
    switch (type) {
    case UpgradeType::Speed: return {car.speed, car.speed * 0.01f, 800};
    case UpgradeType::Accel: return {car.accel, 10, 1000};
    case UpgradeType::Handling: return {car.handling, 5, 100};
    case UpgradeType::Nitro: return {car.nitro, 1, 8};
    default: return {};
    }
}

/// How an upgrade is counted and reported.
struct Record {
    // Empty for a type without an achievement; CountAchievement then does nothing.
    std::optional<AchievementType> achievement;
    std::string spendLabel;

    void CountAchievement() const {
        if (achievement)
            PlayerPreb::AddDailyAchievement(*achievement);
    }
};

Record RecordOf(UpgradeType type) {
    using namespace FirebaseEvent;
    switch (type) {
    case UpgradeType::Speed: return {AchievementType::UpgradeSpeed, VALUE_UPGRADE_SPEED};
    case UpgradeType::Accel: return {AchievementType::UpgradeAccel, VALUE_UPGRADE_ACCEL};
    case UpgradeType::Handling: return {AchievementType::UpgradeHandling, VALUE_UPGRADE_HANDLING};
    case UpgradeType::Nitro: return {AchievementType::UpgradeNitro, VALUE_UPGRADE_NITRO};
    default: return {};
    }
}

UIDetailBoard& Board() {
    return *UIInstance::Instance->uiGara->uiDetailBoard;
}

} // namespace

int ChildUpgrade::Level(const CarItemData& car) const {
    // The clamp lets CheckCondition test for the top with ==, even when a larger number is stored.
    return std::clamp(UserDataManager::Instance->GetCarUpgrade(upgradeType, car.id), 0, kMaxLevel);
}

bool ChildUpgrade::CanUpgrade(const CarItemData& car) const {
    return Garage::IsOwned(car) && Level(car) < kMaxLevel;
}

void ChildUpgrade::Init(const CarItemData& car) {
    const int level = Level(car);
    txtStage->SetText(fmt::format("0{}", level));
    // Level 0 costs 2000 and level 3 costs 3500. The price is kept for CheckCondition and
    // ClickUpgrade, which do not work it out again.
    price = kFirstPrice + kPriceStep * level;
    txtPrice->SetText(std::to_string(price));

    const Stat stat = StatOf(car, upgradeType);
    // For an acceleration of 500 at level 2 the value is 520 and the bonus 30; the bars run to
    // 0.52 and 0.53 of their length.
    const float value = stat.base + stat.perLevel * level;
    // Nitro shows the next step alone; the others show all their steps up to it.
    const float bonus = stat.perLevel * (upgradeType == UpgradeType::Nitro ? 1 : level + 1);
    TextExtension::DONumber(txtNumber, 0, value, "#0");
    txtUpgradeNumber->SetText("+" + TextExtension::FormatNumber(bonus, "F1"));
    // Init runs again while older tweens may still be moving the same bars, so those are ended
    // first.
    StopBars();
    TweenFill(*fill, value / stat.fullBar, 0.2f);
    TweenFill(*fillPlus, (value + stat.perLevel) / stat.fullBar, 0.3f);
}

void ChildUpgrade::CheckCondition() {
    const CarItemData& car = *Board().carItemData;
    const bool affordable = UserDataManager::Instance->IsEnoughCoin(price);
    // Too few coins turn the price into an offer of a video.
    txtPrice->SetText(affordable ? std::to_string(price) : "FREE");
    ads->SetActive(!affordable);
    btnUpgrade->SetActive(CanUpgrade(car));
    txtUpgradeNumber->gameObject().SetActive(CanUpgrade(car));
    btnMax->SetActive(Level(car) == kMaxLevel);
}

void ChildUpgrade::ClickUpgrade() {
    const CarItemData& car = *Board().carItemData;
    if (!CanUpgrade(car))
        return;
    if (ads->IsActiveSelf())
        VideoReward::RequestOrGrant(this, fmt::format("GARA_UPGRADE_CAR_{}", NameOf(upgradeType)),
                                    [this, &car] { UpgradeForVideo(car); });
    else if (UserDataManager::Instance->IsEnoughCoin(price))
        UpgradeForCoins(car);
    GaraManager::Instance->upgradeFx->Play();
    SoundControl::Instance->PlayShot(SoundControl::Instance->levelUp);
}

void ChildUpgrade::UpgradeForVideo(const CarItemData& car) {
    // The video may end after the stat has reached its top by another way.
    if (!CanUpgrade(car))
        return;
    if (!VideoReward::AreAdsRemoved()) {
        RecordOf(upgradeType).CountAchievement();
        Garage::HideHint(UIInstance::kUpgradeHint);
    }
    RaiseLevel(car);
    VideoReward::CountWatched();
}

void ChildUpgrade::UpgradeForCoins(const CarItemData& car) {
    const Record record = RecordOf(upgradeType);
    record.CountAchievement();
    Base::FirebaseManager::LogSpendVirtualCurrency(price, record.spendLabel);
    // The price is reported and paid before RaiseLevel, because the refresh there may replace
    // `price` with the next level's and must see the reduced balance.
    UserDataManager::Instance->SetUserCoin(-price);
    RaiseLevel(car);
    Garage::HideHint(UIInstance::kUpgradeHint);
}

void ChildUpgrade::RaiseLevel(const CarItemData& car) {
    // Stored before the board is set up again, since Init reads the level for its price, numbers
    // and bars.
    UserDataManager::Instance->SetCarUpgrade(upgradeType, car.id);
    PlayerPreb::AddDailyGoal(GoalType::UpgradeCar);
    Board().Init(car.id);
    Board().CheckConditions();
}

void ChildUpgrade::OnDisable() {
    StopBars();
}

void ChildUpgrade::StopBars() {
    Tween::KillAll(fill);
    Tween::KillAll(fillPlus);
}
