/*
 * Holds the steps around the end of a mission, all working on the mission kind that UIInstance
 * keeps as current. Leave clears that kind, so levels and counts must be dealt with before it is
 * called. LoadNextLevel keeps the kind, so the city is loaded with the same mission still current.
 */
#include "screens/results/MissionResult.h"

#include "ads/AdsManager.h"
#include "city/GameManager.h"
#include "city/missions/MissionBankManager.h"
#include "data/PlayerPreb.h"
#include "data/progress/UserDataManager.h"
#include "platform/scene/Time.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/results/UILose.h"
#include "screens/results/UIWinTalk.h"
#include "screens/root/UIInstance.h"
#include "screens/root/UILoading.h"

namespace MissionResult {
namespace {

MissionType Kind() {
    return UIInstance::Instance->currentMission;
}

} // namespace

bool IsShown() {
    const UIInstance& screens = *UIInstance::Instance;
    return screens.uiWin->gameObject().IsActiveSelf() ||
           screens.uiLose->gameObject().IsActiveSelf();
}

void StopMission() {
    // The car's protection and the ad come before the check, so they apply even when no mission is
    // running. Only the HUD, clock and police steps need one.
    UIInstance::Instance->stopBreakCar = true;
    Base::Ads::AdsManager::ShowMrec(Base::Ads::BannerPos::LeftCenter, {3, -20});
    const auto mission = GameManager::Instance->CurrentMission();
    if (!mission)
        return;
    UIGamePlayManager::Instance->OffGameUIForMission();
    mission->EndCountTime();
    if (Kind() == MissionType::RopeBank)
        GameManager::Instance->missionBankManager->StopAICar();
}

int Level() {
    return UserDataManager::Instance->GetMissionLevel(Kind());
}

void RaiseLevel() {
    // Anything that depends on the level just played, such as its reward, must read Level before
    // this.
    UserDataManager::Instance->SetMissionLevel(Kind(), Level() + 1);
}

void CountPlayed() {
    PlayerPreb::SetGoalMission(Kind(), PlayerPreb::GetGoalMission(Kind()) + 1);
    PlayerPreb::AddDailyAchievement(AchievementType::FinishMission);
}

void LoadNextLevel() {
    UIInstance::Instance->uiLoading->LoadScence(UILoading::kCity);
    Time::SetScale(1);
}

void Leave() {
    UIInstance::Instance->currentMission = MissionType::None;
    const bool hasCar = PlayerPreb::FirstTimeTryCar() != 0;
    UIInstance::Instance->uiLoading->LoadScence(hasCar ? UILoading::kCity : UILoading::kGarage);
}

} // namespace MissionResult
