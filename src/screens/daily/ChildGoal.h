#pragma once

#include "data/design/RewardTables.h"
#include "screens/daily/HuntRow.h"

class Text;

/// One daily goal: its progress, and a button that leads to it or pays for it.
class ChildGoal : public HuntRow {
public:
    Ref<Text> txtName;  ///< The title and the progress.
    Ref<Text> txtScore; ///< The reward's amount.
    Ref<Image> fill, avatar;
    Ref<GameObject> backFill, coin, gem, tick, btnClaim, btnGo;
    Goal goal;
    bool isClaimed = false;
    std::string value; ///< The goal's name in analytics.

    void Init(const Goal& shown);
    /// `progress` may be `PlayerPreb::kClaimed`; `score` is the target.
    void SetChild(float progress, float score, const std::string& name);
    void Claimed();
    void Click_Claim();
    void Click_Go();
    void UnlockMainReward();

private:
    void DrawReward();
};
