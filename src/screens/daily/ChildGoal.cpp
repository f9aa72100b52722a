/*
 * Draws one daily goal, pays its gift and leads the player to where it can be met. `Init` looks up
 * the goal's title, picture and analytics label, and `SetChild` turns the progress into text, bar
 * and buttons. `Click_Claim` stores a claimed mark, pays out, and then has the goals tab check for
 * a finished combo, which may unlock the big gift. `Click_Go` points at a garage control or leaves
 * for the city, and closes the hunt. The screens are reached through `UIInstance`, which must
 * exist by then.
 */
#include "screens/daily/ChildGoal.h"

#include "Base/ui/UIAnim.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "data/PlayerPreb.h"
#include "data/progress/UserDataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/common/Panel.h"
#include "screens/common/UISuggestCursor.h"
#include "screens/daily/Overlay.h"
#include "screens/daily/Payout.h"
#include "screens/daily/UIDailyGoals.h"
#include "screens/daily/UIDailyHunt.h"
#include "screens/garage/Garage.h"
#include "screens/garage/UIGaraManager.h"
#include "screens/root/UIInstance.h"

#include <fmt/format.h>

#include <optional>

using namespace FirebaseEvent;

namespace {

const Color kClaimedTitle = Rgb(0xffeb04);

struct GoalLook {
    const char* title;
    Asset<Sprite> picture;
    std::string label;
};

UIDailyHunt& Hunt() {
    return *UIInstance::Instance->uIDailyHunt;
}

// A mission type without a case gives no look, and `Init` then stops after drawing the reward.
std::optional<GoalLook> LookOf(MissionType mission) {
    using enum MissionType;
    const UIDailyHunt& hunt = Hunt();
    switch (mission) {
    case RopeBank: return {{"FINISH ROBBER MISSION ", hunt.robber, VALUE_MISSION_ROPEBANK}};
    case Shipper: return {{"FINISH TAXI MISSION ", hunt.shipper, VALUE_MISSION_SHIP}};
    case Rada: return {{"FINISH TIMETRIAL MISSION ", hunt.rada, VALUE_MISSION_RADA}};
    case MegaRamp: return {{"FINISH MEGARAMP MISSION ", hunt.ramp, VALUE_MISSION_MEGARAMP}};
    case ZigZag: return {{"FINISH ZIGZAG MISSION ", hunt.zigzag, VALUE_MISSION_ZIGZAG}};
    default: return std::nullopt;
    }
}

std::optional<GoalLook> LookOf(const Goal& goal) {
    using enum GoalType;
    const UIDailyHunt& hunt = Hunt();
    switch (goal.goalType) {
    case UpgradeCar: return {{"UPGRADE CAR ", hunt.upgradeCar, VALUE_UPGRADE_CAR}};
    case UseNitro: return {{"USE NITRO ", hunt.useNitro, VALUE_USE_NITRO}};
    case CustomizeCar: return {{"CUSTOMIZE CAR ", hunt.customCar, VALUE_CUSTOM_CAR}};
    case UnlockCar: return {{"UNLOCK CAR ", hunt.unlockCar, VALUE_UNLOCK_CAR}};
    case AirTime: return {{"AIR TIME ", hunt.airTime, VALUE_AIR_TIME}};
    case PassKM: return {{"PASS KM ", hunt.passKm, VALUE_KM}};
    // The mission supplies the whole look, including the label that analytics gets.
    case PlayMission: return LookOf(goal.missionType);
    case WatchAds: return {{"WATCH REWARD VIDEO ", hunt.watchAds, VALUE_ADS}};
    }
    return std::nullopt;
}

// Missions are counted by mission type and other goals by goal type, so a taxi goal and a zigzag
// goal progress separately.
float ProgressOf(const Goal& goal) {
    return goal.goalType == GoalType::PlayMission
               ? static_cast<float>(PlayerPreb::GetGoalMission(goal.missionType))
               : PlayerPreb::GetDailyGoal(goal.goalType);
}

// The mark replaces the progress in the very store that `ProgressOf` reads, which is how
// `SetChild` can receive it as a progress value.
void StoreClaimed(const Goal& goal) {
    if (goal.goalType == GoalType::PlayMission)
        PlayerPreb::SetGoalMission(goal.missionType, PlayerPreb::kClaimed);
    else
        PlayerPreb::SetDailyGoal(goal.goalType, PlayerPreb::kClaimed);
}

// Leaves the overlay before the cursor starts. `Init` on the cursor also restarts a hint that is
// already swinging.
void PointAt(UIInstance::Hint hint) {
    Overlay::Leave();
    UIInstance::Instance->suggestCursor[hint]->Init();
}

} // namespace

void ChildGoal::Init(const Goal& shown) {
    goal = shown;
    // Cleared first because the row object can be given another goal; `SetChild` sets it again
    // through `Claimed` if the progress is the claimed mark.
    isClaimed = false;
    txtScore->SetText(std::to_string(goal.gift.reward));
    DrawReward();

    const std::optional<GoalLook> look = LookOf(goal);
    if (look)
        avatar->SetSprite(look->picture);
    avatar->SetNativeSize();
    if (!look)
        return;

    value = look->label;
    if (goal.goalType == GoalType::PassKM)
        PlayerPreb::SetDailyGoal(GoalType::PassKM, UserDataManager::Instance->GetUserKm());
    SetChild(ProgressOf(goal), goal.condition, look->title);
}

void ChildGoal::SetChild(float progress, float score, const std::string& name) {
    const bool wasClaimed = progress == PlayerPreb::kClaimed;
    const bool reached = progress >= score;
    const bool isMeasured = goal.goalType == GoalType::AirTime || goal.goalType == GoalType::PassKM;
    // A goal that is met shows its target on both sides, so 7 of 5 reads "5/5". A claimed one does
    // too, as its stored value is a mark and not a count.
    const std::string soFar =
        wasClaimed || reached ? ProgressText(score, false) : ProgressText(progress, isMeasured);
    txtName->SetText(fmt::format("{}{}/{}", name, soFar, score));
    // Returning here keeps the mark out of the bar, and keeps the lines below from turning the
    // buttons back on.
    if (wasClaimed) {
        Claimed();
        return;
    }
    FillTo(*fill, progress / score);
    btnClaim->SetActive(reached);
    // Offered only in the garage, since `Click_Go` points at garage controls or drives out from
    // there.
    btnGo->SetActive(!reached && Overlay::IsInGarage());
}

// Runs after a fresh claim and also when `SetChild` draws a goal that is already claimed, so
// `Flash` is called in both cases.
void ChildGoal::Claimed() {
    isClaimed = true;
    Flash();
    btnClaim->SetActive(false);
    btnGo->SetActive(false);
    DrawReward();
}

// Depends on `isClaimed` and `goal` alone, so both must be set before the call. `Init` draws the
// open state first, and `Claimed` draws over it.
void ChildGoal::DrawReward() {
    tick->SetActive(isClaimed);
    backFill->SetActive(!isClaimed);
    txtName->color = isClaimed ? kClaimedTitle : kWhite;
    txtScore->gameObject().SetActive(!isClaimed);
    coin->SetActive(!isClaimed && goal.gift.rewardType == RewardType::Coin);
    gem->SetActive(!isClaimed && goal.gift.rewardType == RewardType::Gem);
}

void ChildGoal::Click_Claim() {
    // Progress is read again from the store, so the claim does not rest on what the row last drew.
    if (isClaimed || ProgressOf(goal) < goal.condition)
        return;
    // The flag and the stored mark are set before anything is paid, so a further press on this row
    // ends at the check above.
    isClaimed = true;
    StoreClaimed(goal);

    Payout::Give(goal.gift.rewardType, goal.gift.reward);
    Payout::Report(goal.gift.rewardType, goal.gift.reward, VALUE_DAILY_GOAL_COIN,
                   VALUE_DAILY_GOAL_DIAMON);
    Payout::PlayClaimSound();
    // The combo is read before `CheckDoneAll` runs, so the event names the one that was current
    // when the goal was claimed.
    const std::string combo = PARAM_GOAL_COMBO + std::to_string(UIDailyGoals::CurrentCombo());
    Base::FirebaseManager::LogEvent(DAILY_GOAL, {{combo, value}});

    Hunt().uIDailyGoals->CheckDoneAll();
    // Tested after `CheckDoneAll` and for an exact match, so the car is given at that one count
    // and not at others.
    if (PlayerPreb::GoalComboDone() == UIDailyGoals::kCombosForBigGift)
        UnlockMainReward();
    Claimed();
}

void ChildGoal::UnlockMainReward() {
    Payout::Give(RewardType::Car, UIDailyGoals::kBigGiftCar);
    Base::FirebaseManager::LogEvent(GOAL_DAILY_BIGGIFT, {{UNLOCK_CAR, 1}});
    Hunt().isUnlockcar = true;
    // Overwrites the combo count that led here, so the count itself records that the gift was
    // given.
    PlayerPreb::SetGoalComboDone(UIDailyGoals::kBigGiftGiven);
    Hunt().uIDailyGoals->ShowBigGift();
}

void ChildGoal::Click_Go() {
    UIInstance& screens = *UIInstance::Instance;
    switch (goal.goalType) {
    case GoalType::UpgradeCar: PointAt(UIInstance::kUpgradeHint); break;
    case GoalType::CustomizeCar: PointAt(UIInstance::kCustomiseHint); break;
    case GoalType::WatchAds: PointAt(UIInstance::kFreeGemsHint); break;
    // The garage switches to another car before the cursor points at the unlock control.
    case GoalType::UnlockCar:
        screens.uiGara->ShowOtherCar();
        PointAt(UIInstance::kUnlockHint);
        break;
    case GoalType::UseNitro:
        // Set before leaving, so the request is already in place when the move to the city begins.
        // The mission case below does the same with its type.
        screens.nitroCursor = true;
        Garage::LeaveForCity();
        break;
    case GoalType::PlayMission:
        screens.missionSuggest = static_cast<int>(goal.missionType);
        Garage::LeaveForCity();
        break;
    case GoalType::AirTime: Garage::LeaveForCity(); break;
    // With only the hunt gone the garage would be left without a single button.
    case GoalType::PassKM: Overlay::Leave(); break;
    }
    // Reached from every case, so the hunt closes whichever way the player is sent.
    PanelOf(Hunt()).Hide();
}
