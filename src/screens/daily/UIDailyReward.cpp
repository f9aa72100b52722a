/*
 * Pays one cell per calendar day, plain or doubled after a video. Both buttons end in Claim, which
 * closes the popup whether or not it paid. The player then goes to the car chooser until a first
 * car has been taken, and to the daily hunt afterwards.
 */
#include "screens/daily/UIDailyReward.h"

#include "Base/ui/UIAnim.h"
#include "data/PlayerPreb.h"
#include "platform/scene/Time.h"
#include "screens/common/Panel.h"
#include "screens/common/VideoReward.h"
#include "screens/daily/DailyRewardChild.h"
#include "screens/daily/Payout.h"
#include "screens/daily/UIDailyHunt.h"
#include "screens/garage/UIChooseCar.h"
#include "screens/root/UIInstance.h"

bool UIDailyReward::IsUnclaimedToday() {
    const DateTime lastClaim = DateTime::Parse(PlayerPreb::LastDailyClaim()).value_or(DateTime());
    // Today's date without its time is compared with the full time of the claim. After a claim at
    // 09:00 it is earlier for the rest of that day, and later from the next midnight.
    return Calendar::Now().Date() > lastClaim;
}

void UIDailyReward::OnEnable() {
    // On every opening, since one run of the game may last for days.
    for (const Ref<DailyRewardChild>& cell : rewardChildrens)
        cell->Draw(Today());
}

void UIDailyReward::ClickClaim() {
    Claim(false);
}

void UIDailyReward::ClickAds() {
    VideoReward::RequestOrGrant(this, "DAILY_REWARD_X2", [this] { Claim(true); });
}

int UIDailyReward::Today() const {
    const int stored = PlayerPreb::DailyReward();
    return stored >= 0 && stored < std::ssize(rewardChildrens) ? stored : 0;
}

void UIDailyReward::Claim(bool doubled) {
    // Tested again here, since a video may end after the reward was already taken.
    if (IsUnclaimedToday()) {
        DailyRewardChild& cell = *rewardChildrens[Today()];
        if (doubled) {
            cell.RewardX2();
            VideoReward::CountWatched();
        } else {
            cell.Reward();
        }
        PlayerPreb::SetLastDailyClaim(Calendar::Now().ToText());
        PlayerPreb::SetShowDaily(1);
        Payout::PlayClaimSound();
    }
    MoveOn();
}

void UIDailyReward::MoveOn() {
    PanelOf(*this).Hide();
    UIInstance& screens = *UIInstance::Instance;
    screens.BtnDelay(); // Or a double tap would pick a first car.
    if (PlayerPreb::FirstTimeTryCar() == 0)
        Reopen(PanelOf(*screens.uIChooseCar));
    else
        screens.uIDailyHunt->Open();
}
