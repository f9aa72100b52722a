#pragma once

#include "data/design/RewardTables.h"
#include "screens/daily/HuntRow.h"

class Text;

/// One daily achievement: a counter that is never reset, and a target that grows with each claim.
class ChildDailyAchievements : public HuntRow {
public:
    static constexpr int kLastLevel = 10; ///< Levels count from 0; above this one it is done.

    Ref<Text> txtName, txtlevel, txtScore, txtReward, txtClaim;
    Ref<Image> imgFill, main;
    Asset<Sprite> red, green, blue; ///< The bar: under way, claimable and done.
    Asset<Sprite> claimOn, claimOff;
    Ref<Image> btnClaim;
    Achievement currentAchievement;
    std::string param; ///< The achievement's name in analytics.

    void Init(const Achievement& achievement);
    void Click_Claim();

private:
    int Level() const;
    float Progress() const;
    float Target() const;
    int Reward() const;
    bool IsClaimable() const;
};
