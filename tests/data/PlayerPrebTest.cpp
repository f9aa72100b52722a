#include "data/PlayerPreb.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Stores.h"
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

TEST_F(PlayerPrebTest, RemoteTimesStayAboveZeroAndKeepTheirRepair) {
    const struct {
        const char* key;
        int (*get)();
        void (*set)(int);
        int fallback;
    } cases[] = {
        {"TIME_TO_SHOW_POPUP_MISSON", PlayerPreb::TimeToShowPopUpMission,
         PlayerPreb::SetTimeToShowPopUpMission, 60},
        {"TimeShowInterCity", PlayerPreb::TimeShowInterCity, PlayerPreb::SetTimeShowInterCity, 120},
        {"TimeShowInterCityNext", PlayerPreb::TimeShowInterCityNext,
         PlayerPreb::SetTimeShowInterCityNext, 60},
        {"TIMEBREAK_INTER_SHOW", PlayerPreb::TimeBreakInterShow, PlayerPreb::SetTimeBreakInterShow,
         3},
        {"TIMEBREAK_UI_OFF", PlayerPreb::TimeBreakUiOff, PlayerPreb::SetTimeBreakUiOff, 10},
    };
    for (const auto& [key, get, set, fallback] : cases) {
        SCOPED_TRACE(key);
        set(45);
        for (const int ignored : {0, -1, INT32_MIN})
            set(ignored);
        EXPECT_EQ(get(), 45);

        // Stored by an older version. (A number too large for an int is damage of the store.)
        for (const int64_t stored : {int64_t{0}, int64_t{-1}}) {
            Service<Stores>().prefs.Set(key, stored);
            EXPECT_EQ(get(), fallback);
            EXPECT_EQ(std::get<int64_t>(*Service<Stores>().prefs.Find(key)), fallback);
        }
    }
}

TEST_F(PlayerPrebTest, AStoredNumberTooLargeForItsTypeReadsAsTheDefault) {
    Service<Stores>().prefs.Set("Sound", 1e300);
    Service<Stores>().prefs.Set("Quality", int64_t{3} << 32);
    EXPECT_EQ(PlayerPreb::Sound(), 0.9f);
    EXPECT_EQ(PlayerPreb::Quality(), 2);
}
