/*
 * Rebuilds the pause screen each time it is enabled: it places the buttons off to the side, sorts
 * the unclaimed distance rewards into reached and not yet reached, fills the cards and totals from
 * those lists and the city's managers, and then starts the slide-in. Claiming a reward on the main
 * card comes back through NextMainAchievement, which redraws from the same two lists without
 * sorting again. Leaving for another scene puts the time scale back to 1 and clears the current
 * mission.
 */
#include "screens/pause/UIPause.h"

#include "ads/AdsManager.h"
#include "city/GameManager.h"
#include "data/design/GameDataManager.h"
#include "data/progress/UserCarData.h"
#include "data/progress/UserDataManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "screens/common/TextExtension.h"
#include "screens/hud/UICopChase.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/hud/UISpeedDetail.h"
#include "screens/pause/AchievementCards.h"
#include "screens/root/UIInstance.h"
#include "screens/root/UILoading.h"

#include <algorithm>
#include <fmt/format.h>
#include <vector>

using Base::Ads::AdsManager;

namespace {

// These totals are fixed here and not counted from the city, so they have to be changed by hand
// along with it.
constexpr int kMoneyPickups = 41;
constexpr int kMissionPoints = 4;

// The buttons share the height of their column, and slide in from the right.
constexpr float kColumnHeight = 603;
constexpr float kButtonStartX = 945;
constexpr float kButtonRestX = 344;

float DistanceDriven() {
    return UIGamePlayManager::Instance->uISpeedDetail->disRecord;
}

void LeaveFor(const char* scene, const char* placement) {
    // No callback is passed, so the scene change does not depend on how the ad ends.
    AdsManager::ShowInterstitial({}, placement, "default", false);
    Time::SetScale(1);
    UIInstance::Instance->currentMission = MissionType::None;
    UIInstance::Instance->uiLoading->LoadScence(scene);
}

} // namespace

void UIPause::OnEnable() {
    if (!GameDataManager::Instance || !UIGamePlayManager::Instance)
        return;
    // The buttons must be placed before ShowEffect, because placing them kills their running
    // tweens, which would include the new slide-in.
    PlaceButtons();
    SortAchievements();
    ShowAchievements();
    ShowDetail();
    ShowEffect();
}

void UIPause::OnDisable() {
    verticalLayout->SetEnabled(true);
}

void UIPause::PlaceButtons() {
    // An enabled layout group would set the positions itself and work against the tweens, so it
    // stays off until OnDisable.
    verticalLayout->SetEnabled(false);
    Tween::KillAll(up);
    up->anchoredPosition = {0, 78};
    btnLeaveMission->SetActive(!UIInstance::IsFreeCity());

    std::vector<Ref<RectTransform>> buttons{btnSetting, btnGarage, btnContinue};
    // The leave button goes in just before the last entry, which keeps btnContinue at the bottom.
    if (btnLeaveMission->IsActiveSelf())
        buttons.insert(buttons.end() - 1, btnLeaveMission->Get<RectTransform>());
    // Each button is centred in an equal share of the column. Three buttons get 201 each and sit
    // at -100.5, -301.5 and -502.5; four get 150.75 each and start at -75.375.
    const float spacing = kColumnHeight / static_cast<float>(buttons.size());
    float y = -spacing / 2;
    for (const auto& button : buttons) {
        Tween::KillAll(button);
        button->anchorMin = button->anchorMax = {0, 1};
        button->anchoredPosition = {kButtonStartX, y};
        y -= spacing;
    }
}

void UIPause::ShowEffect() {
    // Real time keeps the tweens moving while the game's time scale is held down.
    TweenAnchoredY(*up, -180, 0.5f).SetRealTime();
    const Ref<RectTransform> leave = btnLeaveMission->Get<RectTransform>();
    float delay = 0;
    // The leave button takes its turn even when it is hidden, so btnContinue starts after 0.3
    // seconds either way.
    for (const auto& button : {btnSetting, btnGarage, leave, btnContinue}) {
        TweenAnchoredX(*button, kButtonRestX, 0.2f).SetDelay(delay).SetRealTime();
        delay += 0.1f;
    }
}

// The lists hold pointers into the table of GameDataManager, so they are valid only as long as
// that table is neither changed nor freed.
void UIPause::SortAchievements() {
    unlockAchievements.clear();
    lockAchievements.clear();
    for (const auto& reward : GameDataManager::Instance->achievementDatas.achievementData) {
        if (UserDataManager::Instance->GetClaimAchievement(reward.id))
            continue;
        const bool reached = DistanceDriven() >= static_cast<float>(reward.unlockPrice.unlockPrice);
        (reached ? unlockAchievements : lockAchievements).push_back(&reward);
    }
}

void UIPause::ShowAchievements() {
    const size_t reached = unlockAchievements.size();
    mainAchievement->gameObject().SetActive(reached > 0);
    noti->SetActive(reached > 1);
    if (reached > 0) {
        // The card shows the last reached reward in table order, and the badge counts the others:
        // with three reached it reads 2.
        mainAchievement->Init(*unlockAchievements.back());
        txtNoti->SetText(std::to_string(reached - 1));
    }
    for (size_t i = 0; i < childAchievements.size(); ++i) {
        // The second and third places lie under the main card. Their rewards are left out while it
        // is up, not moved to other places.
        const bool underCard = reached > 0 && (i == 1 || i == 2);
        const bool shown = i < lockAchievements.size() && !underCard;
        childAchievements[i]->gameObject().SetActive(shown);
        if (shown)
            childAchievements[i]->Init(*lockAchievements[i]);
    }
}

void UIPause::NextMainAchievement() {
    // The card always shows the back of the list, so dropping that entry brings up the next
    // reward, or hides the card when none is left.
    if (!unlockAchievements.empty())
        unlockAchievements.pop_back();
    ShowAchievements();
}

void UIPause::ShowDetail() {
    const auto& cars = UserDataManager::Instance->GetUserCarList();
    carCollection = static_cast<int>(std::ranges::count_if(cars, [](const UserCarData& car) {
        return UserDataManager::Instance->IsItemUnlocked(ItemType::Car, car.id);
    }));
    const GameManager& city = *GameManager::Instance;
    txtCarCollection->SetText(fmt::format("{}/{}", carCollection, cars.size()));
    txtDistance->SetText(TextExtension::FormatNumber(DistanceDriven(), "F2") + "KM");
    txtgoldCollect->SetText(fmt::format("{}/{}", city.coinCollected, kMoneyPickups));
    txtChallengesComplete->SetText(fmt::format("{}/{}", city.missionCollected, kMissionPoints));
}

void UIPause::ClickContinue() {
    UIGamePlayManager::Instance->OnGameUI();
    if (UIInstance::Instance->currentMission == MissionType::RopeBank)
        UIGamePlayManager::Instance->uiCopChase->Init(UIFeeling::CopChase);
    Time::SetScale(1);
}

void UIPause::ClickGara() {
    LeaveFor(UILoading::kGarage, "BACK_TO_GARA");
}

void UIPause::ClickLeaveMission() {
    LeaveFor(UILoading::kCity, "BACK_TO_CITY");
}
