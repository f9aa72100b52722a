#pragma once

#include "platform/scene/Component.h"

#include <vector>

class DailyRewardChild;

/// The popup that pays one reward each calendar day. There is one for the first week, and one for
/// the shorter cycle that repeats after it.
class UIDailyReward : public Component {
public:
    std::vector<Ref<DailyRewardChild>> rewardChildrens; ///< In the order of their days.

    /// True until today's reward has been taken. A stored date that cannot be read is long ago.
    static bool IsUnclaimedToday();

    void ClickClaim();
    /// Doubles the reward for a video.
    void ClickAds();

    void OnEnable() override;

private:
    /// The stored day, or the first when this popup has no such cell.
    int Today() const;
    void Claim(bool doubled);
    void MoveOn();
};
