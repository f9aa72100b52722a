/*
 * Tests the garage's car list and the first car chooser: buying, distance cars, repair, upgrades,
 * free gems and the camera. A test usually opens the list on a car, plays taps through a script,
 * and then compares the stored progress with what the screen and the showroom show. Many repeat a
 * tap or call the click handler directly, because a purchase or gift must count once however often
 * it is asked for. Selecting a car again is how changed data reaches the offers on screen.
 */
#include "GarageTest.h"

#include "city/car/CarCustomManager.h"
#include "city/car/CarHP.h"
#include "platform/graphics/Camera.h"
#include "platform/timeline/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/common/UISuggestCursor.h"
#include "screens/garage/ChildCarChoose.h"
#include "screens/garage/ChildUpgrade.h"
#include "screens/garage/GaraVirtualCamera.h"
#include "screens/garage/UIDetailBoard.h"
#include "support/LoggedEvents.h"

namespace {

class CarListTest : public GarageTest {
protected:
    // Reads the model standing in the showroom, which can differ from the car the player owns or
    // drives.
    static int CarOnShow() { return garage().car->Get<CarCustomManager>().id; }
    static ChildUpgrade& Row(size_t index) {
        return *list().uiDetailBoard->childUpgrades.at(index);
    }
};

TEST_F(CarListTest, ACarIsBoughtOnceAndOnlyWithEnoughMoney) {
    OpenList(3);
    // The starting 2000 coins and no gems are too little for either price, so both clicks must
    // leave the car locked.
    list().ClickCoin();
    list().ClickGem();
    EXPECT_FALSE(player().IsItemUnlocked(ItemType::Car, 3));

    Play("give gems 250\nwait 0.1\nmash \"BuyWithGems\" 3");
    // Called past the button, after the car is owned. 250 - 110 = 140 shows that the price was
    // taken a single time.
    list().ClickGem();
    EXPECT_EQ(player().GetUserGem(), 140);
    EXPECT_EQ(player().GetUserCoin(), 2000);
    EXPECT_EQ(PlayerPreb::GetDailyGoal(GoalType::UnlockCar), 1);

    Play("wait 2\ngone \"CarList\" 0\nsee \"RACE\"\nwait 1\nexpect car == 3");
    EXPECT_EQ(CarOnShow(), 3);
    EXPECT_FALSE(UIInstance::Instance->layerBlack->gameObject().IsActiveSelf());
}

TEST_F(CarListTest, ADistanceCarShowsProgressAndClaimsOnlyItsOwnAchievement) {
    auto& achievements = GameDataManager::Instance->achievementDatas.achievementData;
    // The changed value below is a trap only if this achievement gives something other than a car:
    // claiming must match the reward type as well as the id.
    ASSERT_NE(achievements.front().rewardType, RewardType::Car);
    achievements.front().value = 16; // An amount that happens to be the car's id.

    player().SetUserKm(15);
    OpenList(16);
    // 15 km is a quarter of the 60 km this car needs. Another 75 takes the total past the target,
    // and the status stops at 100.0%.
    EXPECT_EQ(list().txtKm->text(), "UNLOCK STATUS: <color=green>25.0% </color>");
    EXPECT_NEAR(list().fillKm->fillAmount, 0.25f, 0.001f);
    Play("gone \"CLAIM\" 0\ngone \"BuyWithCoins\" 0\ngive km 75");
    Select(16);
    Play("see \"100.0%\" 0\ntap \"CLAIM\"\nexpect car == 16");

    // Claiming the car does not spend the distance.
    EXPECT_GE(player().GetUserKm(), 90);
    for (const AchievementData& achievement : achievements)
        EXPECT_EQ(player().GetClaimAchievement(achievement.id),
                  achievement.rewardType == RewardType::Car && achievement.value == 16);
}

TEST_F(CarListTest, OpensOnTheStoredCarOnceAndIgnoresOneThatDoesNotExist) {
    Play("give car 4\npref FirstCarShow 13\nload Garage\nsee \"UNLOCK STATUS\"");
    EXPECT_EQ(CarOnShow(), 13);
    // Showing the stored car uses the preference up and leaves -1, so the car is not forced on the
    // next visit. 99 matches no car, and the list falls back to the player's own.
    Play("tap \"Settings\"\nwait 0.5\nexpect pref.FirstCarShow == -1\npref FirstCarShow 99\n"
         "key back\nsee \"RACE\"");
    EXPECT_EQ(CarOnShow(), kOwnCar);

    list().ShowOtherCar();
    EXPECT_FALSE(Garage::IsOwned(*list().currentItemData));
}

TEST_F(CarListTest, DamageDecidesTheOffersAndAVideoRepairsIt) {
    OpenList(0);
    struct Case {
        int hp;
        bool repair;
        bool customise;
    };
    // Repair is offered below 80, so 80 and 79 are the two sides of the limit. At 0 the car has to
    // be repaired before it can be customised, but it can still be raced.
    for (const Case& each : {Case{80, false, true}, Case{79, true, true}, Case{0, true, false}}) {
        // Moving to another car first makes the return to the own car a real change, which draws
        // the offers from the new health.
        Select(0);
        player().SetCarHp(kOwnCar, each.hp);
        Select(kOwnCar);
        EXPECT_EQ(list().repairCar->IsActiveSelf(), each.repair) << each.hp;
        EXPECT_EQ(list().btnCustom->IsActiveSelf(), each.customise) << each.hp;
        EXPECT_TRUE(list().btnRace->gameObject().IsActiveSelf());
    }
    Play("tap \"REPAIR\"");
    WatchVideo();
    Play("see \"CUSTOMIZE\" 1\ngone \"REPAIR\" 0");
    // The repair has to reach both the model in the showroom and the stored value.
    EXPECT_EQ(garage().car->Get<CarHP>().hp, 100);
    EXPECT_EQ(player().GetCarHp(kOwnCar), 100);
    EXPECT_EQ(PlayerPreb::GetDailyAchievement(AchievementType::RepairCar), 1);
}

TEST_F(CarListTest, FreeGemsNeedTheWholeVideo) {
    OpenList();
    // The first video is closed before its reward and gives nothing. It is not counted as watched
    // either, so the achievement below stands at 1.
    Play("tap \"FreeGems\"\ntap \"AdClose\"\nwait 2\nexpect gems == 0\ntap \"FreeGems\"");
    WatchVideo();
    EXPECT_EQ(player().GetUserGem(), 30);
    EXPECT_EQ(PlayerPreb::GetDailyAchievement(AchievementType::WatchAds), 1);
}

TEST_F(CarListTest, UpgradesCostCoinsThenVideosAndStopAtFive) {
    OpenList();
    // 2000 + 4499 = 6499 coins. The first two levels cost 2000 and 2500, which leaves 1999, one
    // coin short of another first level. That is why the untouched row offers its upgrade as FREE.
    Play("give coins 4499\ntap \"UpgradeAccel\"\ntap \"UpgradeAccel\"\nwait 1");
    ChildUpgrade& accel = Row(1);
    EXPECT_EQ(player().GetUserCoin(), 1999);
    EXPECT_EQ(accel.txtStage->text(), "02");
    EXPECT_EQ(accel.txtNumber->text(), "340");
    EXPECT_EQ(accel.txtUpgradeNumber->text(), "+30.0");
    EXPECT_NEAR(accel.fill->fillAmount, 0.34f, 0.001f);
    EXPECT_NEAR(accel.fillPlus->fillAmount, 0.35f, 0.001f);
    EXPECT_EQ(Row(0).txtPrice->text(), "FREE");

    Play("tap \"UpgradeAccel\"");
    WatchVideo();
    EXPECT_EQ(PlayerPreb::GetDailyAchievement(AchievementType::UpgradeAccel), 3);

    // Three levels are done, so two of these six taps can count. The direct click after MAX must
    // not lead to a sixth level.
    Play("pref RemoveAds 1\nmash \"UpgradeAccel\" 6\nsee \"MAX\" 1");
    accel.ClickUpgrade();
    EXPECT_EQ(player().GetCarUpgrade(UpgradeType::Accel, kOwnCar), 5);
    EXPECT_EQ(player().GetUserCoin(), 1999);
}

TEST_F(CarListTest, AFreeUpgradeWithTheAdsRemovedCountsNoStatAchievementAndLeavesTheHint) {
    OpenList();
    GameObject& hint = UIInstance::Instance->suggestCursor[UIInstance::kUpgradeHint]->gameObject();
    // The cases build on each other and their order matters: the level rises to 1, 2 and 3, while
    // the achievement stops at 2 because the upgrade without a video is not counted.
    const struct {
        const char* way;
        int coins;     ///< Given before; the first level costs 2000.
        int removeAds; ///< The stored flag.
        bool watch;
        int counted; ///< The speed upgrades of the day's achievement, after it.
        bool hintLeft;
    } ways[] = {{"coins", 2000, 0, false, 1, false},
                {"video", 0, 0, true, 2, false},
                {"ads removed", 0, 1, false, 2, true}};
    // SetUserCoin adds, so adding the negative balance empties it. The 2000 given in the first
    // case is then spent in full.
    player().SetUserCoin(-player().GetUserCoin());
    int level = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        player().SetUserCoin(way.coins);
        PlayerPreb::SetRemoveAds(way.removeAds);
        Select(kOwnCar);
        // Brings the hint up again, since an earlier case may have put it away.
        hint.Get<UISuggestCursor>().Init();
        Play("tap \"UpgradeSpeed\"");
        if (way.watch)
            WatchVideo();
        EXPECT_EQ(player().GetCarUpgrade(UpgradeType::Speed, kOwnCar), ++level);
        EXPECT_EQ(PlayerPreb::GetDailyGoal(GoalType::UpgradeCar), level);
        EXPECT_EQ(PlayerPreb::GetDailyAchievement(AchievementType::UpgradeSpeed), way.counted);
        EXPECT_EQ(hint.IsActiveSelf(), way.hintLeft);
    }
    EXPECT_EQ(player().GetUserCoin(), 0);
}

TEST_F(CarListTest, ADoubleTapFreesTheViewWhichThenFollowsADrag) {
    OpenList();
    const Animator& rig = *garage().garaVirtualCamera->animator;
    // Two taps 0.3 seconds apart are two single taps and leave the camera on the car. Without the
    // pause they count as a double tap.
    Play("tap-at 0.7 0.6\nwait 0.3\ntap-at 0.7 0.6\nwait 0.3");
    EXPECT_EQ(rig.CurrentState(), "Car");

    Play("tap-at 0.7 0.6\ntap-at 0.7 0.6\ngone \"RACE\" 0\nwait 1");
    EXPECT_EQ(rig.CurrentState(), "FreeLook");
    const Vec3 before = garage().camGara->transform().Position();
    Play("drag \"Showroom\" 500 0\nwait 0.3");
    EXPECT_GT(glm::distance(before, garage().camGara->transform().Position()), 3);

    Play("key back\nsee \"RACE\" 1");
    EXPECT_EQ(rig.CurrentState(), "Car");
}

TEST_F(CarListTest, TheChooserCannotBeLeftWhileItsVideoIsOpening) {
    // The key arrives between the tap and the video. If it closed the chooser, the video would end
    // with no card left to receive the car.
    Play("load Garage\ntap \"TakeLeft\"\nkey back");
    WatchVideo();
    Play("see \"DAILY HUNT\"\nexpect scene == Garage\nexpect pref.FirstTimeTryCar == 1");
    EXPECT_EQ(LoggedEvents(game.options().dataDir, "choose_car_car_10").at(0)["type"].String(),
              "ads");
}

TEST_F(CarListTest, ADoubleTapOnAnotherScreensBackDoesNotDriveOut) {
    OpenList();
    // The first back closes the screen and the second follows 0.2 seconds later, when the car list
    // is just returning. It must be ignored there, because back on the list itself drives out to
    // the city.
    for (const std::string screen : {"CUSTOMIZE", "GIFT", "Daily hunt", "Settings"})
        Play("tap \"" + screen +
             "\"\nwait 0.5\nkey back\nwait 0.2\nkey back\nwait 1\nsee \"RACE\" 0");
}

TEST_F(CarListTest, TheChooserGivesOneCarOnly) {
    Play("load Garage\nmash \"TakeRight\" 2");
    // The other cards are clicked directly, as their buttons may be gone by now. Once one car is
    // chosen, they must all do nothing.
    for (ChildCarChoose* card : All<ChildCarChoose>())
        card->Click();
    Play("expect car == 2\nexpect pref.FirstTimeTryCar == 1\ntap \"Back\"\nsee \"RACE\"");
    EXPECT_FALSE(player().IsItemUnlocked(ItemType::Car, 10));
    EXPECT_FALSE(player().IsItemUnlocked(ItemType::Car, 4));
    // The right-hand car is free, so no video was involved.
    EXPECT_EQ(PlayerPreb::GetDailyAchievement(AchievementType::WatchAds), 0);
}

} // namespace
