/*
 * Wrecks or damages the car and repairs it through the crash popup, with coins, with a video or
 * with ads removed. Each test ends in the same check of a whole, drivable car, and looks at what
 * the repair cost and what was logged.
 */
#include "screens/offers/UICrash.h"
#include "platform/ui/Canvas.h"
#include "screens/hud/UICopChase.h"
#include "support/CityTest.h"

class UICrashTest : public CityTest {
protected:
    // The daily count must be exactly 1, so a test can use this after its first repair only.
    void ExpectRepaired() {
        game.Wait(1);
        EXPECT_EQ(health().hp, 100);
        EXPECT_FALSE(city().isCarBreak);
        EXPECT_TRUE(car().IsControllable());
        EXPECT_FALSE(IsOn(hud().uICrash));
        EXPECT_EQ(PlayerPreb::GetDailyAchievement(AchievementType::RepairCar), 1);
    }
};

TEST_F(UICrashTest, ACoinRepairNeedsTheCoinsAndIsChargedOnce) {
    const int price = hud().uICrash->coin;
    // SetUserCoin adds to the balance. With a price of 1000 and 300 coins held, this adds 699 and
    // leaves 999, one short.
    player().SetUserCoin(price - 1 - player().GetUserCoin());
    CrashTo(0);
    Play("tap \"Pay coins\"\nwait 0.5");
    EXPECT_EQ(health().hp, 0);

    // Adding twice the price and one to that gives three times the price, so a single charge
    // leaves exactly two.
    player().SetUserCoin(2 * price + 1);
    Play("mash \"Pay coins\" 4");
    hud().uICrash->ClickCoin();
    ExpectRepaired();
    EXPECT_EQ(player().GetUserCoin(), 2 * price);
    EXPECT_EQ(Logged("x_popup_crash_money").at(0)["mission"].String(), "main_city");
}

TEST_F(UICrashTest, AClosedOfferComesBackAndOnlyAWholeVideoRepairs) {
    CrashTo(0);
    // The video is closed before its reward is earned, so the car stays wrecked.
    Play("tap \"Close\"\ntap \"Respawn\"\ntap \"Watch video\"\ntap \"AdClose\"\nwait 1");
    EXPECT_EQ(health().hp, 0);

    Play("tap \"Watch video\"");
    WatchVideo();
    ExpectRepaired();
    EXPECT_EQ(PlayerPreb::GetDailyGoal(GoalType::WatchAds), 1);
    EXPECT_EQ(Logged("x_popup_crash_video").size(), 1u);
}

TEST_F(UICrashTest, TheRepairButtonAnswersBelowEightyAndARepairEndsTheWarning) {
    // 80 is the first value at which the button does nothing; 79, used below, is the last at which
    // it opens the popup.
    CrashTo(80);
    Play("tap \"Repair\"\nwait 0.5");
    EXPECT_FALSE(IsOn(hud().uICrash));

    PlayerPreb::SetWantedStars(5);
    // With ads removed "Watch video" repairs straight away, and no video is logged.
    PlayerPreb::SetRemoveAds(1);
    CrashTo(15);
    EXPECT_TRUE(IsOn(hud().uiCopChase->lowHp));
    health().hp = 79;
    Play("tap \"Repair\"\ntap \"Watch video\"");
    ExpectRepaired();
    EXPECT_FALSE(IsOn(hud().uiCopChase->lowHp));
    EXPECT_TRUE(Logged("x_popup_crash_video").empty());
}
