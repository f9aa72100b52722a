#pragma once

#include "platform/scene/Component.h"

#include <vector>

class ChildDailyAchievements;
class Text;

/// The achievements tab: counters that pay gems level by level.
class UIDailyAchievements : public Component {
public:
    Ref<Text> txtClaim;
    /// One for each achievement of the design data, in its order.
    std::vector<Ref<ChildDailyAchievements>> childDailyAchievements;
    int canClaim = 0; ///< Rows that can be claimed now; the rows keep it current.

    void Init();
    void ShowClaimNumber();
};
