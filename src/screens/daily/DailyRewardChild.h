#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"

/// One day's cell in a daily reward popup.
class DailyRewardChild : public Component {
public:
    int day = 0; ///< From 0.
    RewardType rewardType = RewardType::Coin;
    int value = 0;           ///< Coins, gems, or the id of a car or skin.
    Ref<GameObject> cover;   ///< Over the days already claimed.
    Ref<GameObject> outline; ///< Marks the day to claim.

    void Draw(int today);
    /// These two pay and move the stored day on. A car or a skin cannot be doubled.
    void Reward();
    void RewardX2();

private:
    void MarkClaimed();
};
