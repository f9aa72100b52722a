/*
 * Follows the daily reward popups from the first day through two weeks, including doubled rewards,
 * a claim made during a video, and damaged preferences. ExpectPays is the core: it checks the
 * cells, works out the balances to expect, runs the claim it is given, and compares. The tests
 * differ in how they bring the player to a day and in how that day is claimed. Entering the garage
 * is what brings up a popup that is due.
 */
#include "screens/daily/DailyTest.h"

#include "data/design/GameDataManager.h"
#include "screens/daily/ChildGoal.h"
#include "screens/daily/DailyRewardChild.h"
#include "screens/daily/UIDailyGoals.h"
#include "screens/daily/UIDailyReward.h"

#include <fmt/format.h>

namespace {

class DailyRewardTest : public DailyTest {
protected:
    static UIDailyReward& FirstWeek() { return *UIInstance::Instance->uIDailyRewardFirstWeek; }
    static UIDailyReward& LaterCycle() { return *UIInstance::Instance->uIDailyReward; }

    // Whatever is not a car is taken for a skin, so this is meaningful for those two reward types
    // alone, and ExpectPays checks the type first.
    static ItemType ItemOf(const DailyRewardChild& cell) {
        return cell.rewardType == RewardType::Car ? ItemType::Car : ItemType::Skin;
    }

    /// Runs `claim`, which must give the reward of that day and nothing else.
    void ExpectPays(const UIDailyReward& popup, int day, int times,
                    const std::function<void()>& claim) {
        ASSERT_TRUE(popup.gameObject().IsActiveSelf());
        // Days already taken are covered and the current one is outlined; later days have neither.
        for (const Ref<DailyRewardChild>& cell : popup.rewardChildrens) {
            EXPECT_EQ(cell->cover->IsActiveSelf(), cell->day < day);
            EXPECT_EQ(cell->outline->IsActiveSelf(), cell->day == day);
        }
        const DailyRewardChild& cell = *popup.rewardChildrens[day];
        // Gives zero for a currency the cell does not pay, so the same comparison also proves that
        // the other balance stayed as it was.
        const auto amountOf = [&](RewardType type) {
            return cell.rewardType == type ? times * cell.value : 0;
        };
        const int coins = User().GetUserCoin() + amountOf(RewardType::Coin);
        const int gems = User().GetUserGem() + amountOf(RewardType::Gem);
        claim();
        EXPECT_EQ(User().GetUserCoin(), coins);
        EXPECT_EQ(User().GetUserGem(), gems);
        EXPECT_EQ(PlayerPreb::DailyReward(), day + 1);
        if (cell.rewardType == RewardType::Car || cell.rewardType == RewardType::Skin) {
            EXPECT_TRUE(User().IsItemUnlocked(ItemOf(cell), cell.value));
        }
    }

    void CompleteCombo() {
        User().SetUserKm(100);
        for (const Ref<ChildGoal>& row : The<UIDailyGoals>().childGoals) {
            // A goal may be measured by its goal type or its mission type. Both are filled well
            // past the target, and the distance above serves goals counted in kilometres.
            PlayerPreb::SetDailyGoal(row->goal.goalType, 100);
            PlayerPreb::SetGoalMission(row->goal.missionType, 100);
        }
        // The rows were drawn with the old progress and need new data before their claim buttons
        // can be tapped.
        The<UIDailyGoals>().SetData();
        Play("tap \"Claim goal 1\"\ntap \"Claim goal 2\"\ntap \"Claim goal 3\"");
    }
};

TEST_F(DailyRewardTest, FourteenDaysGiveTheFirstWeekTheLaterCycleEveryComboAndTheBigGift) {
    for (int day = 0; day < 14; ++day) {
        SCOPED_TRACE(day);
        EnterGarage();
        // Days 0 to 6 use the first week's popup. After that a cycle of five repeats: day 11 is
        // cell 4, and day 12 is cell 0 again.
        ExpectPays(day < 7 ? FirstWeek() : LaterCycle(), day < 7 ? day : (day - 7) % 5, 1,
                   [this] { Play("mash \"Claim reward\" 4"); });

        Play(fmt::format("see \"GOAL COMBO {}\"\nwait 0.6\nfits", day % 7 + 1));
        // The big gift comes with the fourth completed combo, on day 3. This check runs before
        // that day's combo is completed, so the car is first seen as owned on day 4.
        EXPECT_EQ(User().IsItemUnlocked(ItemType::Car, UIDailyGoals::kBigGiftCar), day > 3);
        CompleteCombo();
        // The count goes 1, 2, 3 and then turns to -1, which marks the big gift as given and stays
        // that way.
        EXPECT_EQ(PlayerPreb::GoalComboDone(), day < 3 ? day + 1 : -1);
        EXPECT_EQ(The<UIDailyGoals>().claimed->IsActiveSelf(), day >= 3);
        Play("tap \"Back\"\nwait 1");
        EXPECT_EQ(User().GetCurrentItemUserUse(ItemType::Car) == UIDailyGoals::kBigGiftCar,
                  day >= 3 && day < 6); // The week's last day brings a newer car.
        Play("see \"Daily hunt\"");

        // Some nights the game is closed, and on the others it stays in the background.
        if (day % 5 == 1) {
            game.Relaunch(24 * kHour);
            Play("enter-city");
        } else {
            PutAway(24 * kHour);
        }
    }
}

TEST_F(DailyRewardTest, TheVideoDoublesCurrencyAndGivesACarOnce) {
    // Day 0 pays currency, which the video doubles. Day 6 gives a car, where doubling has no
    // meaning and the car is simply unlocked.
    for (const int day : {0, 6}) {
        PlayerPreb::SetDailyReward(day);
        PlayerPreb::SetShowDaily(0);
        // Thirty hours is more than a day, so the next reward is due when the garage opens.
        PlayerPreb::SetLastDailyClaim(HoursAgo(30));
        EnterGarage();
        ExpectPays(FirstWeek(), day, 2, [this] {
            Play("mash \"Double reward\" 3");
            WatchVideo();
        });
        Play("tap \"Back\"");
    }
    // One video for each of the two days, although the button was tapped three times both times.
    EXPECT_EQ(PlayerPreb::GetDailyAchievement(AchievementType::WatchAds), 2);
}

TEST_F(DailyRewardTest, AVideoThatEndsAfterThePlainClaimPaysNothingMore) {
    EnterGarage();
    ExpectPays(FirstWeek(), 0, 1, [this] {
        FirstWeek().ClickAds();
        // The plain claim lands while the video is still under way. The reward is expected once,
        // so the end of the video must notice that the day is already paid.
        FirstWeek().ClickClaim();
        WatchVideo();
    });
    Play("tap \"Back\"");

    // An hour later the next reward is not yet due, and entering the garage must not bring the
    // popup back.
    PutAway(kHour);
    EnterGarage();
    EXPECT_FALSE(FirstWeek().gameObject().IsActiveSelf());
}

TEST_F(DailyRewardTest, DamagedPreferencesFallBackToTheFirstDay) {
    // One value lies below the range and one above it, and the date cannot be read. Both end at
    // day 0 of the first week, not at a missing cell.
    for (const int stored : {-3, 99}) {
        PlayerPreb::SetDailyReward(stored);
        PlayerPreb::SetShowDaily(0);
        PlayerPreb::SetLastDailyClaim("last Tuesday");
        EnterGarage();
        ExpectPays(FirstWeek(), 0, 1, [this] { Play("tap \"Claim reward\"\ntap \"Back\""); });
    }
}

} // namespace
