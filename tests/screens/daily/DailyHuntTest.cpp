/*
 * Tests the daily hunt panel: three goals that form a combo, the sixteen-hour life of that combo,
 * the achievements tab, and the buttons that lead to where a goal is met. The tests write progress
 * and start times straight into the preferences, then open the panel, which reads them and settles
 * what has expired. Stored values therefore have to be in place before Open, or the tab has to be
 * refreshed by hand.
 */
#include "screens/daily/DailyTest.h"

#include "platform/ui/Text.h"
#include "screens/common/UISuggestCursor.h"
#include "screens/daily/ChildDailyAchievements.h"
#include "screens/daily/ChildGoal.h"
#include "screens/daily/UIDailyAchievements.h"
#include "screens/daily/UIDailyGoals.h"
#include "screens/daily/UIDailyHunt.h"

#include <fmt/format.h>

#include <regex>

namespace {

class DailyHuntTest : public DailyTest {
protected:
    // Opening the panel stops the game's time and closing it starts it again, so the two calls
    // belong in pairs.
    void Open() { Play("tap \"Daily hunt\"\nwait 0.4"); }
    void Close() { Play("tap \"Back\"\nwait 0.4"); }
    // The index starts at zero while the names used in scripts start at one: Row(0) is "Claim goal
    // 1".
    ChildGoal& Row(int index) { return *The<UIDailyGoals>().childGoals[index]; }
};

TEST_F(DailyHuntTest, AGoalIsPaidOnceInTheStandingCityAndStaysClaimed) {
    PlayerPreb::SetDaiLyGoals(1);
    PlayerPreb::SetDailyGoal(GoalType::AirTime, 1.25f);
    Open();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Row(0).txtName->text(), "AIR TIME 1.25/5");
    EXPECT_FALSE(Row(0).btnClaim->IsActiveSelf() || Row(0).btnGo->IsActiveSelf());
    Close();
    EXPECT_EQ(Time::Scale(), 1);

    // 7 is beyond the target of 5. The goal can be claimed, and the text is later capped at "5/5".
    PlayerPreb::SetDailyGoal(GoalType::AirTime, 7);
    const int coins = User().GetUserCoin();
    Open();
    Play("mash \"Claim goal 1\" 4");
    // The direct call skips the button, so the handler itself must refuse a goal that has been
    // paid.
    Row(0).Click_Claim();
    EXPECT_EQ(User().GetUserCoin(), coins + Row(0).goal.gift.reward);
    // One claimed goal out of three does not complete the combo.
    EXPECT_EQ(PlayerPreb::GoalComboDone(), 0);

    Close();
    Open();
    EXPECT_EQ(Row(0).txtName->text(), "AIR TIME 5/5");
    EXPECT_TRUE(Row(0).tick->IsActiveSelf());
    EXPECT_FALSE(Row(0).btnClaim->IsActiveSelf());
}

TEST_F(DailyHuntTest, AComboLastsSixteenHours) {
    const char* fresh = "16H 0M|15H 59M"; // The start is stored in whole seconds.
    // The title shows the stored combo plus one. After 15.49 hours 0.51 hours remain, shown as 0H
    // 30M, and the progress of 3 is kept. At 16 hours the combo moves on and progress returns to
    // 0. Stored 6 wraps to combo 1, and 100 hours still advance it by a single step. An unreadable
    // start counts as expired.
    const struct {
        int stored;
        std::string started;
        const char* title;
        const char* left;
        float progress;
    } cases[] = {{2, HoursAgo(15.49), "GOAL COMBO 3", "0H 30M", 3},
                 {2, HoursAgo(16), "GOAL COMBO 4", fresh, 0},
                 {6, HoursAgo(100), "GOAL COMBO 1", fresh, 0},
                 {2, "not a date", "GOAL COMBO 4", fresh, 0},
                 {42, HoursAgo(0.99), "GOAL COMBO 1", "15H 0M", 3}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.started);
        PlayerPreb::SetDaiLyGoals(test.stored);
        PlayerPreb::SetTimeDailyGoal(test.started);
        PlayerPreb::SetDailyGoal(GoalType::UseNitro, 3);
        Open();
        EXPECT_EQ(The<UIDailyGoals>().txtGoalCombo->text(), test.title);
        EXPECT_TRUE(std::regex_match(The<UIDailyGoals>().txtTime->text(), std::regex(test.left)));
        EXPECT_EQ(PlayerPreb::GetDailyGoal(GoalType::UseNitro), test.progress);
        Close();
    }
}

TEST_F(DailyHuntTest, AchievementTargetsAndRewardsGrowWithTheLevelUntilDone) {
    using enum AchievementType;
    // The target rises with the level. For UseNitro, level 5 needs 60, so a progress of 60 pays 3
    // gems and the next target is 70, shown in red. Progress is not used up by a claim: 25 pays
    // level 0 and already meets the 20 of level 1, shown in green. Blue marks an achievement with
    // no level left to claim.
    const struct {
        AchievementType type;
        int level;
        float progress;
        int gems;
        const char* scoreAfter;
    } cases[] = {{UseNitro, 0, 25, 3, "<color=green>25</color>/20"},
                 {UseNitro, 5, 60, 3, "<color=red>60</color>/70"},
                 {UseNitro, 6, 70, 5, "<color=red>70</color>/80"},
                 {UnlockCar, 3, 4, 16, "<color=red>4</color>/5"},
                 {AirTime, 1, 15.5f, 0, "<color=red>15.50</color>/16"},
                 {CrashObstacles, 10, 900, 5, "<color=blue>900</color>/65"},
                 {CrashObstacles, 11, 900, 0, "<color=blue>900</color>/65"}};
    Open();
    Play("tap \"ACHIEVEMENTS\"\nfits");
    UIDailyAchievements& tab = The<UIDailyAchievements>();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.scoreAfter);
        PlayerPreb::SetDailyAchievementLV(test.type, test.level);
        PlayerPreb::SetDailyAchievement(test.type, test.progress);
        // The preferences were changed behind the open tab, so it has to read them again before
        // its rows are clicked.
        tab.Init();
        EXPECT_EQ(tab.canClaim, test.gems > 0 ? 1 : 0);

        ChildDailyAchievements& row = *tab.childDailyAchievements[static_cast<size_t>(test.type)];
        const int gems = User().GetUserGem();
        row.Click_Claim();
        EXPECT_EQ(User().GetUserGem() - gems, test.gems);
        EXPECT_EQ(row.txtScore->text(), test.scoreAfter);
        // canClaim belongs to the whole tab. The first case leaves UseNitro claimable, and the
        // second overwrites that same type, so nothing is carried into the rows that follow.
        EXPECT_EQ(tab.canClaim, std::string_view(test.scoreAfter).starts_with("<color=green"));
    }
    Play("drag \"Claim AirTime\" 0 700\nsee \"DONE\"\nsee \"LV.10\"");
}

TEST_F(DailyHuntTest, GoLeadsToWhereTheGoalIsMet) {
    // With today's reward marked as claimed, the reward popup stays away and does not cover the
    // garage.
    PlayerPreb::SetLastDailyClaim(HoursAgo(0));
    EnterGarage();
    const auto go = [this](int combo, int row) {
        PlayerPreb::SetDaiLyGoals(combo);
        Open();
        Play(fmt::format("tap \"Go to goal {}\"\ngone \"DAILY GOALS\"", row));
    };

    const struct {
        int combo;
        UIInstance::Hint hint;
    } hints[] = {{0, UIInstance::kUpgradeHint},
                 {1, UIInstance::kCustomiseHint},
                 {2, UIInstance::kFreeGemsHint},
                 {3, UIInstance::kUnlockHint}};
    // The third goal of each of these four combos leads to a different cursor in the garage.
    for (const auto& [combo, hint] : hints) {
        go(combo, 3);
        EXPECT_TRUE(UIInstance::Instance->suggestCursor[hint]->gameObject().IsActiveInHierarchy());
    }
    go(2, 1); // Distance: back to the car list, from which the hunt is opened again.
    go(0, 1);
    EXPECT_TRUE(UIInstance::Instance->nitroCursor);
    Play("enter-city");
}

} // namespace
