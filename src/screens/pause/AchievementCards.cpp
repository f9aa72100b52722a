#include "screens/pause/AchievementCards.h"

#include "Base/ui/UIAnim.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "data/PlayerPreb.h"
#include "data/design/RewardTables.h"
#include "data/progress/UserDataManager.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/common/Panel.h"
#include "screens/common/TextExtension.h"
#include "screens/hud/AnimCollect.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/hud/UISpeedDetail.h"
#include "screens/pause/UIPause.h"
#include "screens/root/UIInstance.h"
#include "screens/root/UILoading.h"

#include <fmt/format.h>

#include <cmath>

using Base::FirebaseManager;

namespace {

/// Coins and gems get their own size; a car is mirrored and gets `carSize`.
void ShowPicture(Image& image, const AchievementData& reward, Vec2 carSize) {
    const UIPause& pause = *UIInstance::Instance->uIPause;
    const bool isCar = reward.rewardType == RewardType::Car;
    image.transform().SetLocalRotation(FromEuler({0, isCar ? 180 : 0, 0}));
    if (isCar) {
        image.SetSprite(reward.avatar);
        image.rectTransform().SetSize(carSize);
    } else {
        image.SetSprite(reward.rewardType == RewardType::Coin ? pause.coin : pause.gem);
        image.SetNativeSize();
    }
}

/// Rounded down, so that a row never reads as reached while its reward is not yet to be had.
std::string TenthsDriven(float km) {
    constexpr float kSlack = 1e-4f; // Lets 0.3 that is stored as 0.29999 read as 0.3.
    return TextExtension::FormatNumber(std::floor(km * 10 + kSlack) / 10, "F1");
}

/// The garage gives the car, and marks the reward as claimed when it does.
void FetchCar(int carId) {
    Time::SetScale(1);
    PanelOf(*UIInstance::Instance->uIPause).Hide();
    // Or the garage's race button would drop the player back into the mission just left.
    UIInstance::Instance->currentMission = MissionType::None;
    UIInstance::Instance->uiLoading->LoadScence(UILoading::kGarage);
    PlayerPreb::SetFirstCarShow(carId);
}

} // namespace

void MainAchievement::Init(const AchievementData& data) {
    achievement = &data;
    ShowPicture(*main, data, {512, 256});
}

void MainAchievement::ClickClaimAchievement() {
    UserDataManager& progress = *UserDataManager::Instance;
    if (!achievement || progress.GetClaimAchievement(achievement->id))
        return;
    const AchievementData& reward = *achievement;
    if (reward.rewardType == RewardType::Coin) {
        progress.SetUserCoin(reward.value);
        FirebaseManager::LogEarnVirtualCurrency(reward.value, FirebaseEvent::VALUE_KM_COIN);
    } else if (reward.rewardType == RewardType::Gem) {
        progress.SetUserGem(reward.value);
        FirebaseManager::LogEarnVirtualCurrency(reward.value, FirebaseEvent::VALUE_KM_DIAMON);
    } else if (reward.rewardType == RewardType::Car) {
        FetchCar(reward.value);
    }
    if (reward.rewardType == RewardType::Coin || reward.rewardType == RewardType::Gem) {
        animCollect->Init(reward.rewardType, reward.value);
        progress.SetClaimAchievement(reward.id, true);
    }
    UIInstance::Instance->uIPause->NextMainAchievement();
}

void ChildAchievement::Init(const AchievementData& data) {
    achievement = &data;
    const float driven = UIGamePlayManager::Instance->uISpeedDetail->disRecord;
    const int distance = data.unlockPrice.unlockPrice;
    txtDis->SetText(fmt::format("<color=green>{}</color>/{}KM", TenthsDriven(driven), distance));
    fill->fillAmount = InverseLerp(0, static_cast<float>(distance), driven);

    txtDes->SetText(data.rewardType == RewardType::Car ? "CAR UNLOCK"
                                                       : "EARN " + std::to_string(data.value));
    ShowPicture(*main, data, {256, 128});
    if (data.rewardType == RewardType::Coin)
        main->rectTransform().SetSize({176, 176});
}
