/*
 * Draws one day's cell, pays its reward plain or doubled, and stores the following day as the next
 * to claim.
 */
#include "screens/daily/DailyRewardChild.h"

#include "analytics/FirebaseEvent.h"
#include "data/PlayerPreb.h"
#include "platform/scene/GameObject.h"
#include "screens/daily/Payout.h"

using namespace FirebaseEvent;

void DailyRewardChild::Draw(int today) {
    cover->SetActive(day < today);
    outline->SetActive(day == today);
}

void DailyRewardChild::Reward() {
    Payout::Give(rewardType, value);
    Payout::Report(rewardType, value, VALUE_COIN_DAILYREWARD, VALUE_DIAMON_DAILYREWARD);
    MarkClaimed();
}

void DailyRewardChild::RewardX2() {
    // For a car or skin the value is an id, and doubling it would name another item: 3 would
    // become 6.
    const bool isCurrency = rewardType == RewardType::Coin || rewardType == RewardType::Gem;
    Payout::Give(rewardType, isCurrency ? 2 * value : value);
    // Only what the video added is reported.
    Payout::Report(rewardType, value, VALUE_X2_DAILY_COIN, VALUE_X2_DAILY_GEM);
    MarkClaimed();
}

void DailyRewardChild::MarkClaimed() {
    cover->SetActive(true);
    PlayerPreb::SetDailyReward(day + 1);
}
