/*
 * Plays short scripts in the game and checks that each one sends its analytics event exactly once
 * more, with the expected value under the expected parameter. The steps of a test share one
 * running game, so a step starts on whatever screen the one before it left open, and changing
 * their order breaks the later ones.
 */
#include "screens/offers/UICormercialGift.h"
#include "support/FreeCityTest.h"

namespace {

constexpr auto kEarn = "earn_virtual_currency";
constexpr auto kSpend = "spend_virtual_currency";
constexpr auto kLabel = "virtual_currency_name";
// Begins with a line break so that it can be appended straight to a tap that opens a rewarded ad.
const std::string kWatch = "\nsee \"Reward earned\"\ntap \"AdClose\"";

/// After `play`, one more `event` than before must have been sent with that parameter.
struct Step {
    std::string play;
    const char* event;
    const char* parameter;
    const char* value;
};

class ScreenEventsTest : public FreeCityTest {
protected:
    void Check(std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.play);
            // Counted before the script runs, because an earlier step may have sent the same event
            // with the same value.
            const long before = TimesSent(step);
            Play(step.play + "\nwait 0.7");
            EXPECT_EQ(TimesSent(step), before + 1) << step.event << " " << step.value;
        }
    }

private:
    long TimesSent(const Step& step) {
        // Sends of the same event with another value do not count, and a missing parameter reads
        // as empty text.
        return std::ranges::count_if(Logged(step.event), [&](const Content& values) {
            return values[step.parameter].Or("") == step.value;
        });
    }
};

TEST_F(ScreenEventsTest, TheCityOffersReportWhatWasShownAndTaken) {
    Check({
        {"offer Rada", "x_popup_mission_show", "mission", "rada_mission"},
        {"tap \"GIVE UP\"\ntap-if \"AdClose\" 1", "x_popup_mission_giveup", "mission",
         "rada_mission"},
        {"teleport Pickup_coins_00", kEarn, kLabel, "main_city"},
        {"tap \"Bonus coins\"" + kWatch + "\nsee \"TAP TO COLLECT\"\nkey back", kEarn, kLabel,
         "x6_maincity_coin"},
        {"tap \"Gift\"\ntap \"Take step 1\"" + kWatch + "\ntap \"Back\"", kEarn, kLabel,
         "gift_coin"},
    });
    // The next step taps a button of this screen without a line that opens it, so the call has to
    // come first.
    hud().uICormercialGift->Init();
    Check({
        {"tap \"GET 1000\"" + kWatch + "\nwait 3", kEarn, kLabel, "commercial_coin_x2"},
        {"offer ZigZag\ntap \"ACCEPT\"", "x_popup_mission_accept", "mission", "zigzac_mission"},
    });
}

TEST_F(ScreenEventsTest, TheGarageAndTheDailyScreensReportWhatWasEarnedAndSpent) {
    PlayerPreb::SetLastDailyClaim("");
    PlayerPreb::SetDaiLyGoals(1);
    PlayerPreb::SetDailyGoal(GoalType::AirTime, 7);
    PlayerPreb::SetDailyAchievement(AchievementType::UseNitro, 10);
    // The coins must be there before the garage steps that buy an upgrade, a tire and a car.
    Play("give coins 30000\nload Garage");
    Check({
        {"tap \"Double reward\"" + kWatch, kEarn, kLabel, "x2_daily_coin"},
        {"tap \"TakeMiddle\"", "choose_car_car_04", "type", "free"},
        {"tap \"Claim goal 1\"", "x_daily_goal", "goal_combo_1", "air_time"},
        {"tap \"ACHIEVEMENTS\"\ntap \"Claim UseNitro\"", "x_daily_achievement", "use_nitro", "0"},
        {"tap \"Back\"\ntap \"FreeGems\"" + kWatch, kEarn, kLabel, "free_ads_diamond"},
        {"tap \"UpgradeAccel\"", kSpend, kLabel, "update_accel"},
        {"tap \"CUSTOMIZE\"\ntap \"TIRES\"\ntap \"Tire 1\"\ntap \"BuyWithCoins\"", kSpend, kLabel,
         "unlock_tire_coin"},
        {"tap \"Tire 2\"\ntap \"FREE\"" + kWatch, "x_custom", "tire", "2"},
        {"tap \"Back\"\ntap \"Car 1\"\ntap \"BuyWithCoins\"", "unlock_car_01", "type", "coin"},
    });
}

} // namespace
