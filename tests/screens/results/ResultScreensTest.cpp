/*
 * Ends a mission by win or loss and checks that each result counts once: one level, one payment,
 * one log entry. A win passes from the talk screen to the chest and then to the payment, while a
 * loss offers claiming, skipping or retrying. Many steps call a screen's methods directly, often
 * twice or in conflicting order, because a guard must hold in the method itself and not only in
 * the state of its button. Videos are made to answer late for the same reason.
 */
#include "data/design/GameDataManager.h"
#include "screens/results/UILose.h"
#include "screens/results/UIWinPhaseOne.h"
#include "screens/results/UIWinPhaseTwo.h"
#include "screens/results/UIWinTalk.h"
#include "support/CityTest.h"

#include <fmt/format.h>

/// Under way in the third time trial, which pays 4620.
class ResultScreensTest : public CityTest {
protected:
    ResultScreensTest() {
        Play("pref SHOW_INTER_UI_WIN 0\nmission Rada 2");
        // The argument is added to the balance, so the negative balance empties the purse and
        // later checks can use absolute amounts.
        player().SetUserCoin(-player().GetUserCoin());
    }

    // Leaves the payment screen coming up, with the chest refused.
    void WinAndSkipChest() {
        win().Init();
        Play("tap \"No thanks\"");
    }

    // Asks about the part the chest is offering now, so it has to be read before the next win
    // picks another.
    bool OwnsChestPart() {
        return player().IsItemUnlocked(chest().currentItem->itemType, chest().currentItem->id);
    }

    static int Level() { return player().GetMissionLevel(MissionType::Rada); }
    static UILose& lose() { return *screens().uiLose; }
    static UIWinTalk& win() { return *screens().uiWin; }
    static UIWinPhaseOne& chest() { return *win().uIWinPhaseOne; }
    static UIWinPhaseTwo& payment() { return *win().uIWinPhaseTwo; }
};

TEST_F(ResultScreensTest, AWinIsOneResultOneLevelAndOnePayment) {
    win().Init();
    win().Init();
    // The first result stands: a loss after a win is ignored, and so are the hits that follow.
    lose().Init(LoseReason::DeadZone);
    Hit("Untagged", 3);
    EXPECT_EQ(health().hp, 100);
    EXPECT_FALSE(IsOn(lose()));

    // 13860 is three times 4620, the amount offered for a video.
    Play("see \"No thanks\"\nmash \"No thanks\" 3\nsee \"13860\"\nsee \"NEXT LEVEL\"");
    win().Init();
    // With ads removed "Claim x3" needs no video, so tapping it after the plain claim would pay at
    // once if the claim had not closed the matter.
    PlayerPreb::SetRemoveAds(1);
    Play("mash \"CLAIM\" 3\ntap \"Claim x3\"\nexpect mission == None 5\nenter-city");
    EXPECT_EQ(player().GetUserCoin(), 4620);
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(PlayerPreb::GetGoalMission(MissionType::Rada), 1);
    ASSERT_EQ(Logged("x_level_rada_win").size(), 1u);
    // The log names the level that was played, 2, although the stored level has already moved on
    // to 3.
    EXPECT_EQ(Logged("x_level_rada_win")[0]["level"].String(), "2");
    Play("gone \"MrecAd\" 0");
}

TEST_F(ResultScreensTest, OnlyAWholeVideoTriplesThePaymentAndItsCoinsFlyAfterIt) {
    WinAndSkipChest();
    Play("tap \"Claim x3\"\ntap \"AdClose\"\nwait 1");
    EXPECT_EQ(player().GetUserCoin(), 0);

    // The reward is earned but the video is still open, so for these 3 seconds the mission must
    // not end behind it.
    Play("tap \"Claim x3\"\nsee \"Reward earned\"\nwait 3\nexpect mission == Rada 0");
    Play("tap \"AdClose\"\nexpect mission == None 5");
    EXPECT_EQ(player().GetUserCoin(), 13860);
    EXPECT_EQ(PlayerPreb::GetDailyGoal(GoalType::WatchAds), 1);
}

TEST_F(ResultScreensTest, AVideoThatEndsAfterThePlainClaimPaysNothingMore) {
    // The claim lands while the video is on its way, as if past what holds the screen still: that
    // hold must not be all that stands between the player and a second payment.
    const struct {
        const char* tapped;
        void (UIWinPhaseTwo::*claim)();
        const char* after; ///< The mission once the coins have landed.
    } cases[] = {{"CLAIM", &UIWinPhaseTwo::ClickClaim, "None"},
                 {"NEXT LEVEL", &UIWinPhaseTwo::ClickNextLevel, "Rada"}};
    for (const auto& [tapped, claim, after] : cases) {
        SCOPED_TRACE(tapped);
        // Starting the mission again puts the level back to 2, so both cases can expect 3 at the
        // end.
        Play("mission Rada 2");
        player().SetUserCoin(-player().GetUserCoin());
        WinAndSkipChest();
        Play("see \"NEXT LEVEL\" 5\nmash \"Claim x3\" 3");
        (payment().*claim)();
        // The video finishes after the claim was paid, and its triple amount must not come on top.
        WatchVideo();
        Play(fmt::format("wait 3\nexpect mission == {} 5", after));
        EXPECT_EQ(player().GetUserCoin(), 4620);
        EXPECT_EQ(Level(), 3);
        Play("enter-city");
    }
}

TEST_F(ResultScreensTest, TheChestAlternatesAndAVideoOpensItEitherWay) {
    const struct {
        const char* shown;
        bool watch;
    } wins[] = {{"50%", false}, {"100%", true}, {"50%", true}, {"50%", false}};
    int level = Level();
    for (const auto& round : wins) {
        SCOPED_TRACE(level);
        win().Init();
        Play("see \"No thanks\"\nsee \"" + std::string(round.shown) + "\" 0");
        EXPECT_FALSE(OwnsChestPart());
        Play(round.watch ? "tap \"Open chest\"" : "tap \"No thanks\"");
        if (round.watch)
            WatchVideo();
        Play(
            "tap \"NEXT LEVEL\"\nenter-city\nexpect gameState == Play 0\nexpect mission == Rada 0");
        EXPECT_EQ(OwnsChestPart(), round.watch);
        EXPECT_EQ(Level(), ++level);
    }
    // The payment grows by 110 with each level, so four wins give 19140. Refusing or opening the
    // chest does not change it.
    EXPECT_EQ(player().GetUserCoin(), 4620 + 4730 + 4840 + 4950);
}

TEST_F(ResultScreensTest, AVideoThatPaysAfterNoThanksRaisesTheLevelOnce) {
    const struct {
        const char* shown;
        bool late; ///< The video is asked for, and "No thanks" lands before it is up.
    } wins[] = {{"50%", true}, {"50%", false}, {"100%", true}};
    int level = Level();
    for (const auto& [shown, late] : wins) {
        SCOPED_TRACE(shown);
        win().Init();
        Play(fmt::format("see \"No thanks\"\nsee \"{}\" 0", shown));
        // The video is requested first and refused before it appears, so its reward arrives when
        // the screen has already moved on. The part is still granted, but the level must not rise
        // a second time.
        if (late)
            chest().Click_Ads();
        chest().Click_Nothank();
        if (late)
            WatchVideo();
        Play("see \"NEXT LEVEL\" 5\nwait 3");
        EXPECT_EQ(Level(), ++level);
        EXPECT_EQ(OwnsChestPart(), late) << "a watched video still pays";
        Play("tap \"NEXT LEVEL\"\nenter-city");
    }
}

TEST_F(ResultScreensTest, WithNoPartLeftToWinThereIsNoChest) {
    using enum ItemType;
    // Once every part of these kinds is owned the chest has nothing to offer, so the win goes
    // straight to the payment.
    for (const ItemType type : {Tire, Rim, Color, Skin, Smoke, DishBrake})
        for (const BaseItemData* part : GameDataManager::Instance->garaCustomData.ItemsOf(type))
            player().UnlockItem(type, part->id);
    win().Init();
    Play("see \"YOUR REWARD\" 5.5");
    EXPECT_FALSE(IsOn(chest()));
    EXPECT_EQ(Level(), 3);
}

TEST_F(ResultScreensTest, ALossIsOneResultAndOneChoice) {
    PlayerPreb::SetFirstTimeTryCar(0);
    lose().Init(LoseReason::DeadZone);
    // Neither a second loss nor a win may replace the first result, which is why the log below
    // gives the dead zone as the reason.
    lose().Init(LoseReason::TimeOut);
    win().Init();
    EXPECT_FALSE(IsOn(win()));
    Play("see \"1430\"\nsee \"CLAIM AND LEAVE\"");

    // Three choices arrive in the same frame and only the first counts: 1430 is paid once, and the
    // level stays at 2 because the skip is refused.
    lose().ClickClaim();
    lose().ClickClaim();
    lose().ClickNext();
    Play("expect scene == Garage 2\nexpect mission == None 0\ngone \"MrecAd\" 1");
    EXPECT_EQ(player().GetUserCoin(), 1430);
    EXPECT_EQ(Level(), 2);
    // The daily goal counts a mission that was played, even when it was lost.
    EXPECT_EQ(PlayerPreb::GetGoalMission(MissionType::Rada), 1);
    ASSERT_EQ(Logged("x_level_rada_fail").size(), 1u);
    EXPECT_EQ(Logged("x_level_rada_fail")[0]["reason"].String(), "dead_zone");
}

TEST_F(ResultScreensTest, SkippingMovesOnOneLevelAndPaysNothing) {
    lose().Init(LoseReason::TimeOut);
    // The second call must not skip another level; one skip leads from 2 to 3.
    lose().ClickNext();
    lose().ClickNext();
    Play("wait 1\nenter-city\nexpect mission == Rada 0\ngone \"MrecAd\" 0");
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(player().GetUserCoin(), 0);
}

TEST_F(ResultScreensTest, AWreckedRobberCannotSkipButRetriesInAWholeCar) {
    Play("mission RopeBank 1");
    CrashTo(0);
    // With a wrecked car the skip is refused, so the level is still 1 after the retry, which also
    // restores the car.
    lose().ClickNext();
    Play("tap \"TRY AGAIN\"\nwait 1\nenter-city");
    EXPECT_EQ(player().GetMissionLevel(MissionType::RopeBank), 1);
    EXPECT_EQ(health().hp, 100);
    EXPECT_EQ(Logged("x_level_ropebank_fail").at(0)["reason"].String(), "car_broke_misson");
}

TEST_F(ResultScreensTest, ABrokenCarGetsNoNextLevelAndNoPaymentForAskingForOne) {
    // The car is wrecked first and the mission won afterwards, so the payment screen opens with a
    // broken car.
    CrashTo(0);
    WinAndSkipChest();
    Play("see \"NEXT LEVEL\" 5\nmash \"NEXT LEVEL\" 2\nwait 3");
    // Whatever the button looks like, what it is bound to refuses as well.
    payment().ClickNextLevel();
    Play("wait 3\nexpect mission == Rada 0\nsee \"CLAIM\" 0");
    EXPECT_EQ(player().GetUserCoin(), 0);
    // The win is logged when the result appears, not when it is paid, and the refused requests do
    // not log it again.
    EXPECT_EQ(Logged("x_level_rada_win").size(), 1u);

    // The plain claim still pays, once, and leaves for the free city.
    Play("tap \"CLAIM\"\nexpect mission == None 5");
    EXPECT_EQ(player().GetUserCoin(), 4620);
    EXPECT_EQ(Level(), 3);
}
