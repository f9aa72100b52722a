/*
 * Draws one achievement row and pays out its gems. `Init` keeps the achievement, while the getters
 * read level and progress from `PlayerPreb` on every call, so a stored change shows in the next
 * getter at once. A claim pays for the current level, stores the next one and runs `Init` again,
 * which may find the row claimable once more. Both methods also keep the tab's count of claimable
 * rows in step.
 */
#include "screens/daily/ChildDailyAchievements.h"

#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "data/PlayerPreb.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/daily/Payout.h"
#include "screens/daily/UIDailyAchievements.h"
#include "screens/daily/UIDailyHunt.h"
#include "screens/root/UIInstance.h"

#include <fmt/format.h>

#include <algorithm>

using namespace FirebaseEvent;

namespace {

// Added once from `kBonusFromLevel` on, but once per level for unlocking cars.
constexpr int kBonusGems = 2;
constexpr int kBonusFromLevel = 6;

struct Rule {
    const char* title;
    // Added to the achievement's own condition for each level reached.
    float targetPerLevel;
    std::string label;
};

Rule RuleOf(const Achievement& achievement) {
    using enum AchievementType;
    switch (achievement.achievementType) {
    // Here the step is the condition itself, so a condition of 5 gives targets of 5, 10, 15 and so
    // on.
    case UseNitro: return {"USE NITRO ", achievement.condition, VALUE_USE_NITRO};
    case UnlockCar: return {"UNLOCK CAR ", 1, VALUE_UNLOCK_CAR};
    case AirTime: return {"AIR TIME ", 8, VALUE_AIR_TIME};
    case FinishMission: return {"FINISH MISSION ", 2, PARAM_MISSION};
    case WatchAds: return {"ADS WATCHED ", 2, VALUE_ADS};
    case UpgradeSpeed: return {"UPGRADE SPEED ", 2, VALUE_UPGRADE_SPEED};
    case UpgradeHandling: return {"UPGRADE HANDLING ", 2, VALUE_UPGRADE_HANDLING};
    case UpgradeAccel: return {"UPGRADE ACCEL ", 2, VALUE_UPGRADE_ACCEL};
    case UpgradeNitro: return {"UPGRADE NITRO ", 2, VALUE_UPGRADE_NITRO};
    case CrashObstacles: return {"DESTROY OBSTACLES ", 5, PARAM_DESTROY_OBSTACLES};
    case CollectCoin: return {"COLLECTION COIN ", 2, PARAM_COLLECTION_COIN};
    case RepairCar: return {"CAR REPAIRED ", 2, VALUE_FIX_CAR};
    }
    return {"", 0, ""};
}

UIDailyAchievements& Tab() {
    return *UIInstance::Instance->uIDailyHunt->uIDailyAchievements;
}

} // namespace

void ChildDailyAchievements::Init(const Achievement& achievement) {
    currentAchievement = achievement;
    const Rule rule = RuleOf(achievement);
    param = rule.label;
    txtName->SetText(rule.title);
    // A finished row is at level 11 inside, but still reads "LV.10".
    txtlevel->SetText(fmt::format("LV.{}", std::min(Level(), kLastLevel)));
    txtReward->SetText(std::to_string(Reward()));
    main->SetSprite(achievement.avatar);
    main->SetNativeSize();

    const bool done = Level() > kLastLevel;
    const bool claimable = IsClaimable();
    const char* colour = done ? "blue" : claimable ? "green" : "red";
    const bool isMeasured = achievement.achievementType == AchievementType::AirTime;
    txtScore->SetText(fmt::format("<color={}>{}</color>/{}", colour,
                                  ProgressText(Progress(), isMeasured), Target()));
    imgFill->SetSprite(done ? blue : claimable ? green : red);
    FillTo(*imgFill, Progress() / Target());

    txtClaim->SetText(done ? "DONE" : "CLAIM");
    btnClaim->SetSprite(claimable ? claimOn : claimOff);
    btnClaim->gameObject().Get<Button>().interactable = claimable;
    // Adds this row to the tab's count. Running `Init` again on a row already counted would count
    // it twice, unless it is taken out first, as `Click_Claim` does.
    if (claimable)
        ++Tab().canClaim;
    Tab().ShowClaimNumber();
}

void ChildDailyAchievements::Click_Claim() {
    if (!IsClaimable())
        return;
    // The event, the gift and the currency log all use the current level, so they must come before
    // the new level is stored.
    Base::FirebaseManager::LogEvent(ACHIEVEMENT_DAILY, {{param, std::to_string(Level())}});
    Flash();
    Payout::PlayClaimSound();
    Payout::Give(RewardType::Gem, Reward());
    Base::FirebaseManager::LogEarnVirtualCurrency(Reward(), VALUE_DAILY_ACHIEVEMENT_DIAMON);

    PlayerPreb::SetDailyAchievementLV(currentAchievement.achievementType, Level() + 1);
    // Takes out the claim that `Init` had counted. The `Init` below adds the row again if the next
    // target is already met.
    --Tab().canClaim;
    Init(currentAchievement);
}

int ChildDailyAchievements::Level() const {
    const int stored = PlayerPreb::GetDailyAchievementLV(currentAchievement.achievementType);
    // Keeps odd stored values in range: a negative one counts as 0, and one above 11 as 11, which
    // means done.
    return std::clamp(stored, 0, kLastLevel + 1);
}

float ChildDailyAchievements::Progress() const {
    return PlayerPreb::GetDailyAchievement(currentAchievement.achievementType);
}

// The counter is not reset by a claim, so the target has to grow. For air time with a condition of
// 10, level 3 asks for 10 + 8 * 3 = 34.
float ChildDailyAchievements::Target() const {
    return currentAchievement.condition +
           RuleOf(currentAchievement).targetPerLevel * static_cast<float>(Level());
}

// With a base of 3, unlocking cars pays 3 + 2 * 4 = 11 at level 4; other kinds pay 3 up to level 5
// and 5 from level 6.
int ChildDailyAchievements::Reward() const {
    const int base = currentAchievement.gift.reward;
    if (currentAchievement.achievementType == AchievementType::UnlockCar)
        return base + kBonusGems * Level();
    return Level() >= kBonusFromLevel ? base + kBonusGems : base;
}

// Level 10 can still be claimed; that claim stores 11, which ends the row.
bool ChildDailyAchievements::IsClaimable() const {
    return Level() <= kLastLevel && Progress() >= Target();
}
