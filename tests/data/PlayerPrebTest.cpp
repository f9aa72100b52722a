#include "data/PlayerPreb.h"
#include "platform/storage/Prefs.h"
#include "support/EngineTest.h"

using PlayerPrebTest = EngineTest;

TEST_F(PlayerPrebTest, AClaimedGoalStaysClaimedUntilTheReset) {
    PlayerPreb::SetDailyGoal(GoalType::WatchAds, PlayerPreb::kClaimed);
    PlayerPreb::SetGoalMission(MissionType::RopeBank, PlayerPreb::kClaimed);
    const auto makeProgress = [] {
        PlayerPreb::AddDailyGoal(GoalType::WatchAds, 5);
        PlayerPreb::SetGoalMission(MissionType::RopeBank, 1);
        PlayerPreb::AddDailyAchievement(AchievementType::WatchAds);
    };
    makeProgress();
    EXPECT_EQ(Prefs::GetFloat("DailyGoal7"), -1);
    EXPECT_EQ(Prefs::GetInt("GoalMission2"), -1);

    PlayerPreb::ResetDailyGoal();
    makeProgress();
    EXPECT_EQ(Prefs::GetFloat("DailyGoal7"), 5);
    EXPECT_EQ(Prefs::GetInt("GoalMission2"), 1);
    EXPECT_EQ(Prefs::GetFloat("AchievementDaily4"), 2);
}

TEST_F(PlayerPrebTest, OnlyAOneIsATrueFlag) {
    PlayerPreb::SetShowInterUiWin(true);
    EXPECT_TRUE(PlayerPreb::ShowInterUiWin());
    Prefs::SetInt("SHOW_INTER_UI_WIN", 2);
    EXPECT_FALSE(PlayerPreb::ShowInterUiWin());
}
