/*
 * Tests the track of free rewards, where a video or removed ads takes one step at a time and the
 * whole track starts again a day after its first step. The tests set up the stored step count and
 * start time or play the steps, then compare the row of steps as a short string such as "drlllll".
 * The panel applies the reset when it is opened, so stored values are written before Open.
 */
#include "screens/daily/DailyTest.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/daily/ChildShop.h"
#include "screens/daily/UIShop.h"
#include "screens/hud/UIGamePlayManager.h"

#include <fmt/format.h>

namespace {

class RewardTrackTest : public DailyTest {
protected:
    void Open() {
        UIGamePlayManager::Instance->ClickShop();
        game.Wait(0.5);
    }

    /// A letter for each step: done, ready or locked.
    std::string Steps() {
        // A step that can be tapped is ready whatever its cover shows. The cover then tells a
        // locked step from a done one.
        std::string looks;
        for (const Ref<ChildShop>& step : The<UIShop>().childShops)
            looks += step->btn->interactable ? 'r' : step->cover->IsActiveSelf() ? 'l' : 'd';
        return looks;
    }
};

TEST_F(RewardTrackTest, AVideoTakesOneStepAndTheCityWaitsUntilTheTrackIsClosed) {
    const int coins = User().GetUserCoin();
    Open();
    EXPECT_EQ(Steps(), "rllllll");
    // Three quick taps must open one video and take one step, after which the second step becomes
    // ready.
    Play("fits\nmash \"Take step 1\" 3");
    WatchVideo();
    EXPECT_EQ(Steps(), "drlllll");
    EXPECT_EQ(User().GetUserCoin(), coins + The<UIShop>().childShops[0]->value);
    EXPECT_EQ(PlayerPreb::GetDailyGoal(GoalType::WatchAds), 1);
    Play("see \"RESET IN 2\"\nexpect timeScale == 0\nkey back\nexpect timeScale == 1 1");
    Play("gone \"FREE REWARDS\"\nsee \"Daily hunt\"");
}

TEST_F(RewardTrackTest, EveryStepPaysOnceInOrder) {
    // With the ads removed a step pays at once, so no video has to be watched in the loop.
    PlayerPreb::SetRemoveAds(1);
    Open();
    // Coins and gems are added together because a step may pay either one, and its value counts
    // the same in the sum.
    int wealth = User().GetUserCoin() + User().GetUserGem();
    for (const Ref<ChildShop>& step : The<UIShop>().childShops) {
        Play(fmt::format("mash \"Take step {}\" 3\nwait 0.4", step->id + 1));
        // The step is already done here, so this extra click must pay nothing.
        step->Click();
        wealth += step->value;
        EXPECT_EQ(User().GetUserCoin() + User().GetUserGem(), wealth);
    }
    EXPECT_EQ(Steps(), "ddddddd");
    EXPECT_EQ(The<UIShop>().fill->fillAmount, 1);
}

TEST_F(RewardTrackTest, ADayAfterItsFirstStepTheTrackStartsAgain) {
    PlayerPreb::SetRemoveAds(1);
    // The day runs from the first step, not the latest. With 21 hours after the second step, 23
    // have passed and less than one remains. With 22.5 it is 24.5, and the track is new again.
    const struct {
        double hours; ///< From the second step, which came two hours after the first.
        const char* steps;
        const char* time; ///< How the text starts.
    } cases[] = {{21, "ddrllll", "RESET IN 0H "}, {22.5, "rllllll", "NEW REWARDS EVERY DAY"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.hours);
        PlayerPreb::SetShopReward(0);
        PlayerPreb::SetTimeClaimShop("");
        for (const auto& [step, hoursLater] : {std::pair{1, 2.0}, std::pair{2, test.hours}}) {
            Open();
            Play(fmt::format("tap \"Take step {}\"\nwait 0.4\ntap \"Back\"\nwait 0.4", step));
            PutAway(hoursLater * kHour);
        }
        Open();
        EXPECT_EQ(Steps(), test.steps);
        EXPECT_TRUE(The<UIShop>().txtTime->text().starts_with(test.time))
            << The<UIShop>().txtTime->text();
        Play("tap \"Back\"\nwait 0.4");
    }
}

TEST_F(RewardTrackTest, TheTimeIsCheckedBeforeTheTrackIsDrawn) {
    // After 0.9 hours just under 23H 6M remain, and whole minutes are cut down to 23H 5M. A count
    // of 99 is treated as all seven steps, while 25 hours or an unreadable start empties the
    // track. The fill for three steps is 0.39, not 3/7, so it does not follow the plain share of
    // steps.
    const struct {
        int taken;
        std::string started;
        const char* steps;
        float fill;
        const char* time;
    } cases[] = {{3, HoursAgo(0.9), "dddrlll", 0.39f, "RESET IN 23H 5M"},
                 {4, HoursAgo(25), "rllllll", 0, "NEW REWARDS EVERY DAY"},
                 {99, HoursAgo(22.99), "ddddddd", 1, "RESET IN 1H 0M"},
                 {4, "soon", "rllllll", 0, "NEW REWARDS EVERY DAY"},
                 {-2, "", "rllllll", 0, "NEW REWARDS EVERY DAY"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.started);
        PlayerPreb::SetShopReward(test.taken);
        PlayerPreb::SetTimeClaimShop(test.started);
        Open();
        EXPECT_EQ(Steps(), test.steps);
        EXPECT_FLOAT_EQ(The<UIShop>().fill->fillAmount, test.fill);
        EXPECT_EQ(The<UIShop>().txtTime->text(), test.time);
        Play("tap \"Back\"\nwait 0.4");
    }
}

} // namespace
