/*
 * Pins the rules that PlayerPreb lays over the raw prefs: claimed marks that hold, flags, floors
 * for remote times, and defaults for unusable numbers. The tests write through one side and read
 * through the other, so the key names and the stored form are held fixed as well.
 */
#include "data/PlayerPreb.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Resources.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Stores.h"
#include "support/EngineTest.h"

using PlayerPrebTest = EngineTest;

TEST_F(PlayerPrebTest, AClaimedGoalStaysClaimedUntilTheReset) {
    PlayerPreb::SetDailyGoal(GoalType::WatchAds, PlayerPreb::kClaimed);
    PlayerPreb::SetGoalMission(MissionType::RopeBank, PlayerPreb::kClaimed);
    // The same progress runs before and after the reset, so the reset alone explains the different
    // results.
    const auto makeProgress = [] {
        PlayerPreb::AddDailyGoal(GoalType::WatchAds, 5);
        PlayerPreb::SetGoalMission(MissionType::RopeBank, 1);
        PlayerPreb::AddDailyAchievement(AchievementType::WatchAds);
    };
    makeProgress();
    // A claimed goal is stored as -1, and neither adding 5 nor setting 1 may lift that mark.
    EXPECT_EQ(Prefs::GetFloat("DailyGoal7"), -1);
    EXPECT_EQ(Prefs::GetInt("GoalMission2"), -1);

    PlayerPreb::ResetDailyGoal();
    makeProgress();
    EXPECT_EQ(Prefs::GetFloat("DailyGoal7"), 5);
    EXPECT_EQ(Prefs::GetInt("GoalMission2"), 1);
    // This counter was not claimed and ResetDailyGoal leaves it alone, so it counts both runs: 1 +
    // 1 = 2.
    EXPECT_EQ(Prefs::GetFloat("AchievementDaily4"), 2);
}

TEST_F(PlayerPrebTest, OnlyAOneIsATrueFlag) {
    PlayerPreb::SetShowInterUiWin(true);
    EXPECT_TRUE(PlayerPreb::ShowInterUiWin());
    // A 2 would be true as a C++ bool, so this tells a comparison with 1 from a plain conversion.
    Prefs::SetInt("SHOW_INTER_UI_WIN", 2);
    EXPECT_FALSE(PlayerPreb::ShowInterUiWin());
}

TEST_F(PlayerPrebTest, RemoteTimesStayAboveZeroOrTheirFloorAndKeepTheirRepair) {
    const int offerFloor =
        Resources::Table("tuning/city")["leastSecondsBetweenMissionOffers"].Int();
    const struct {
        const char* key;
        int (*get)();
        void (*set)(int);
        int fallback;
        int least;
    } cases[] = {
        {"TIME_TO_SHOW_POPUP_MISSON", PlayerPreb::TimeToShowPopUpMission,
         PlayerPreb::SetTimeToShowPopUpMission, 60, offerFloor},
        {"TimeShowInterCity", PlayerPreb::TimeShowInterCity, PlayerPreb::SetTimeShowInterCity, 120,
         1},
        {"TimeShowInterCityNext", PlayerPreb::TimeShowInterCityNext,
         PlayerPreb::SetTimeShowInterCityNext, 60, 1},
        {"TIMEBREAK_INTER_SHOW", PlayerPreb::TimeBreakInterShow, PlayerPreb::SetTimeBreakInterShow,
         3, 1},
        {"TIMEBREAK_UI_OFF", PlayerPreb::TimeBreakUiOff, PlayerPreb::SetTimeBreakUiOff, 10, 1},
    };
    // These bounds keep the cases meaningful: a floor above 1 can raise a 1, and one below 45 lets
    // the 45 through unchanged.
    ASSERT_GT(offerFloor, 1);
    ASSERT_LT(offerFloor, 45);
    for (const auto& [key, get, set, fallback, least] : cases) {
        SCOPED_TRACE(key);
        set(45);
        // Zero and negative values are dropped and leave the 45 in place; they are not raised to
        // the floor.
        for (const int ignored : {0, -1, INT32_MIN})
            set(ignored);
        EXPECT_EQ(get(), 45);
        // Positive values below the floor are raised to it. A floor of 20 would give 1 and 19,
        // both stored as 20; with a floor of 1 both values are 1 and stay.
        for (const int below : {1, std::max(1, least - 1)}) {
            set(below);
            EXPECT_EQ(std::get<int64_t>(*Service<Stores>().prefs.Find(key)),
                      std::max(below, least));
        }

        // Stored by an older version. (A number too large for an int is damage of the store.)
        const std::pair<int64_t, int> stored[] = {{0, fallback}, {-1, fallback}, {1, least}};
        // A stored 0 or -1 reads as the fallback and a 1 as the floor. Reading also writes the
        // answer back, so the raw key is checked after get().
        for (const auto& [value, reads] : stored) {
            Service<Stores>().prefs.Set(key, value);
            EXPECT_EQ(get(), reads);
            EXPECT_EQ(std::get<int64_t>(*Service<Stores>().prefs.Find(key)), reads);
        }
    }
}

TEST_F(PlayerPrebTest, AStoredNumberTooLargeForItsTypeReadsAsTheDefault) {
    Service<Stores>().prefs.Set("Sound", 1e300);
    // The low 32 bits of 3 << 32 are all zero, so a plain cast to int would give a believable 0
    // instead of the default 2.
    Service<Stores>().prefs.Set("Quality", int64_t{3} << 32);
    EXPECT_EQ(PlayerPreb::Sound(), 0.9f);
    EXPECT_EQ(PlayerPreb::Quality(), 2);
}
