/*
 * Exercises the pause screen and what is reached from it: claiming rewards, settings, rating and
 * the way to the garage, along with the steering modes and the map on the road. A rule runs
 * through the tests: the clock stands still while an overlay is up and runs again once the player
 * is back on the road. Single flows are checked step by step, and the last test taps random
 * buttons to look for an order that breaks the rule. Reloads and relaunches separate what is
 * merely shown from what is stored.
 */
#include "ads/AdsManager.h"
#include "city/sound/SoundControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/Quality.h"
#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIQuery.h"
#include "platform/vehicle/DrivingControls.h"
#include "playtest/runner/Finger.h"
#include "screens/daily/UIShop.h"
#include "screens/offers/UIRate.h"
#include "screens/pause/UIPause.h"
#include "screens/root/UIInstance.h"
#include "screens/root/UILoading.h"
#include "support/FreeCityTest.h"

namespace {

using Base::Ads::AdsManager;

class PauseTest : public FreeCityTest {
protected:
    // Takes playtest steps that start on the settings screen and must end there. The first Back
    // after them returns to the pause screen, where the clock still stands, and the second returns
    // to the road.
    void Choose(const std::string& setting) {
        Play("key back\ntap \"SETTINGS\"\n" + setting +
             "\nkey back\nsee \"PAUSED\" 1\nwait 1\nexpect timeScale == 0\nkey back\nwait 1\n"
             "expect timeScale == 1");
    }

    /// The most that the car is steered while `gesture` runs, from -1 (left) to 1.
    float SteeringDuring(const std::function<void()>& gesture) {
        // The wheel or button may have sprung back by the time the gesture returns, so a component
        // samples the steering in every frame while it runs.
        struct Watcher : Component {
            float most = 0;
            void Update() override {
                const float steer = Service<DrivingControls>().Read().steer;
                // Magnitudes are compared but the sign is kept: samples of 0.3, -0.9 and 0.5 give
                // -0.9.
                most = std::abs(steer) > std::abs(most) ? steer : most;
            }
        };
        // Each call gets a watcher of its own that starts at 0, so an earlier gesture does not
        // count in a later one.
        const auto& watcher = GameObject::Create("Watcher").AddComponent<Watcher>();
        gesture();
        game.Wait(0.5);
        return watcher.most;
    }

    static bool Shows(std::initializer_list<const char*> names) {
        return std::ranges::any_of(
            names, [](const char* name) { return !UIQuery::FindVisible(name).empty(); });
    }
};

TEST_F(PauseTest, ReachedRewardsAreClaimedLastFirstAndACarIsFetchedFromTheGarage) {
    const int coins = Coins();
    Play("give car 0\ngive km 3");
    Reload();
    // 3 km reaches more than one reward. The later one, 25 gems, is offered first, and four quick
    // taps must claim that one alone and leave the coins of the earlier one for the next tap.
    Play("tap \"Pause\"\nsee \"1/24\"\nsee \"3.00KM\"\nmash \"CLAIM\" 4");
    EXPECT_EQ(Gems(), 25);
    EXPECT_EQ(Coins(), coins);
    Play("tap \"CLAIM\"\nsee \"TAP TO COLLECT\"\nkey back\n"
         "gone \"REWARD READY!\"\nsee \"EARN 4000\"\nexpect timeScale == 0\ntap \"CONTINUE\"");
    EXPECT_EQ(Coins(), coins + 1000);

    Play("give km 2");
    Reload();
    // The reward at 5 km is a car, so claiming it leads to the garage. It is not marked as claimed
    // yet, since the player still has to fetch it there.
    Play("tap \"Pause\"\ntap \"CLAIM\"\nexpect scene == Garage 5\nexpect timeScale == 1\n"
         "gone \"PAUSED\"");
    EXPECT_FALSE(UserDataManager::Instance->GetClaimAchievement(2));
}

TEST_F(PauseTest, TheGarageOpensWithNoPauseScreenLeftOverItOrInTheWayOfItsTaps) {
    AdsManager::TriggerEvent(AdsManager::IsRemoveAdsName, true); // No ad break on the way.
    // The old claim date makes the daily reward due, which gives the garage something to tap.
    Play("pref LastDailyClaim 2026-01-20T08:00\ntap \"Pause\"\ntap \"GARAGE\"");
    // The garage loads within a frame or two, well inside the pause screen's fade.
    const GameObject& loading = UIInstance::Instance->uiLoading->gameObject();
    ASSERT_TRUE(game.WaitUntil(1, [&] { return !loading.IsActiveSelf(); }));
    EXPECT_FALSE(Shows({"PAUSED", "CONTINUE"}));
    EXPECT_FALSE(UIInstance::Instance->uIPause->gameObject().IsActiveSelf());
    const int coins = Coins();
    // A pause screen still fading above the garage would swallow this tap, so the coins prove that
    // nothing is in the way.
    Play("tap \"Claim reward\" 1");
    EXPECT_EQ(Coins(), coins + 1000);
}

TEST_F(PauseTest, ARowJustShortOfItsGoalDoesNotReadAsReached) {
    // The row must cut 0.97 down to 0.9. Rounded to one digit it would read as 1 of 1 km, with no
    // claim to go with it.
    Play("give km 0.97");
    Reload();
    Play("tap \"Pause\"\nsee \"0.97KM\"\nsee \"0.9/1KM\"\ngone \"CLAIM\" 1");
}

TEST_F(PauseTest, SettingsTakeEffectAtOnceAndAfterARelaunch) {
    // The drags are long enough to push each slider to its end, music to full and sound to
    // nothing.
    Choose("tap \"VERY HIGH\"\ntap \"WHEEL\"\ndrag \"Music volume\" 600 0\n"
           "drag \"Sound volume\" -600 0");
    // The first pass ends in a relaunch, so the second reads the settings back from storage. The
    // engine must stay silent with the throttle held because the sound volume is 0.
    for (const char* when : {"at once", "after a relaunch"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Quality::Level(), 4);
        EXPECT_EQ(SoundControl::Instance->music_source->volume, 1);
        Play("see \"Wheel\" 1\ngone \"Left\" 0\nhold throttle 1\n"
             "expect sounds lacks Sounds/Engine\nrelaunch\nenter-city");
    }
}

TEST_F(PauseTest, SettingsSavedOutOfRangeStartAtTheDefaults) {
    // One value lies above the valid range and one below it, and each is written to both settings.
    for (const int stored : {9, -1}) {
        SCOPED_TRACE(stored);
        Play(fmt::format("pref Quality {0}\npref CarControl {0}\nrelaunch\nenter-city", stored));
        EXPECT_EQ(Quality::Level(), Quality::kDefault);
        EXPECT_EQ(Service<DrivingControls>().mode, SteeringMode::Buttons);
        Play("see \"Left\" 1\nkey back\ntap \"SETTINGS\"\nsee \"BUTTONS\" 1\nkey back\nkey back");
    }
}

TEST_F(PauseTest, EachSteeringModeAnswersOnlyItsOwnGesture) {
    EXPECT_EQ(SteeringDuring([&] { Play("press \"Left\" 0.3"); }), -1);
    Service<Input>().tilt = 1;
    // The device is fully tilted but the buttons are in charge, so the tilt must have no effect.
    EXPECT_EQ(SteeringDuring([] {}), 0);
    Choose("tap \"TILT\"");
    Play("gone \"Left\" 0\ngone \"Wheel\" 0");
    EXPECT_EQ(SteeringDuring([] {}), 1);
    Choose("tap \"WHEEL\"");
    // The tilt is still 1 here, so a 0 shows that the wheel mode ignores it as well.
    EXPECT_EQ(SteeringDuring([] {}), 0);
    // The finger travels a quarter turn round the hub, ending on its left, which steers most of
    // the way left; the tolerance allows for how the stroke falls on frames.
    const Vec2 hub = playtest::AwaitTouchable(game, "Wheel", 1);
    EXPECT_NEAR(
        SteeringDuring([&] { playtest::Stroke(game, hub + Vec2(0, 90), hub - Vec2(90, 0), 0.3); }),
        -0.9f, 0.15f);
    EXPECT_EQ(Service<DrivingControls>().Read().steer, 0) << "it centres itself";
}

TEST_F(PauseTest, ADoubleTapHidesTheMapAndAnotherBringsItBack) {
    const Vec2 corner = playtest::AwaitTouchable(game, "Map corner", 1);
    for (const bool shown : {false, true}) {
        // A stroke that starts and ends at one point with no duration is a tap, and two in a row
        // make the double tap.
        playtest::Stroke(game, corner, corner, 0);
        playtest::Stroke(game, corner, corner, 0);
        game.Wait(0.5);
        EXPECT_EQ(Shows({"Minimap"}), shown);
    }
}

TEST_F(PauseTest, AFailedReviewAndClosingItsPromptLeadBackToTheRoad) {
    // The review prompt fails, so the store page is opened in its place. The clock must stay
    // stopped until Back closes the rating screen.
    Play("tap \"Pause\"\ntap \"Rate\"\ntap \"RATE US\"\nwait 1\nexpect timeScale == 0\nkey back\n"
         "see \"Throttle\" 1\nexpect timeScale == 1");
    EXPECT_EQ(log.Count("Handle error when loading review prompt"), 1);
    EXPECT_EQ(log.Count("Would open https://play.google.com/store/apps/details?id=" +
                        UIRate::androidAppId()),
              1);
}

TEST_F(PauseTest, AnIPhoneIsSentToItsOwnStoreAndOnlyWhenTheAppIsListedThere) {
    RelaunchWith("services.json", R"({"platform": "IPhone"})");
    Play("enter-city");
    city().ShowUIRate();
    Play("see \"RATE US\" 1");
    UIRate& rate = *UIInstance::Instance->uIRate;
    for (const char* id : {"", "6470001234"}) {
        rate.iphoneAppId = id;
        rate.SubmitRate();
        game.Wait(0.5);
    }
    // The first count takes in any address and the second only the full one, so together they show
    // that just one of the two submissions opened a page.
    EXPECT_EQ(log.Count("Would open"), 1);
    EXPECT_EQ(log.Count("Would open https://apps.apple.com/app/id6470001234"), 1);
}

TEST_F(PauseTest, NoOrderOfOverlaysFreezesTheGameHidesItsHudOrLetsItRunOnBehind) {
    Play("pref TIME_TO_SHOW_POPUP_MISSON 7\npref TimeShowInterCity 5\n"
         "pref TimeShowInterCityNext 9\npref WantedStar 2\ngive km 3");
    Reload();
    constexpr int kRounds = 40;
    RandomStream& random = game.random();
    std::string history;
    for (int round = 0; round < kRounds; ++round) {
        // The upper bound is exclusive, as the index below relies on, so this makes one to three
        // taps.
        for (int taps = random.Range(1, 4); taps > 0; --taps) {
            auto controls = UIQuery::Tappables();
            // Only real buttons are kept; other tappable controls are left out.
            std::erase_if(controls, [](const UIQuery::Found& control) {
                return !control.object->GetComponent<Button>();
            });
            if (controls.empty())
                break;
            const auto control = controls[random.Range(0, static_cast<int>(controls.size()))];
            history += control.object->name + ", ";
            playtest::Stroke(game, control.center, control.center, 0);
            game.Wait(random.Range(0.0f, 0.3f));
        }
        game.Wait(1);
        // Outside the free city there is nothing to judge. Under a pausing overlay the clock must
        // stand at 0. Otherwise the throttle has to be visible with the clock at 1, and only a
        // mission offer excuses another scale.
        const auto isSound = [] {
            if (!GameManager::Instance || !UIInstance::IsFreeCity())
                return true;
            if (Shows({"PAUSED", "Music volume", "RATE US", "DAILY GOALS", "RewardedAd",
                       "InterstitialAd"}) ||
                UIInstance::Instance->uIShop->gameObject().IsActiveSelf())
                return Time::Scale() == 0;
            return Shows({"Throttle"}) && (Time::Scale() == 1 || Shows({"NEW MISSION"}));
        };
        // A screen may be caught fading.
        ASSERT_TRUE(game.WaitUntil(0.5, isSound))
            << "time scale " << Time::Scale() << " after " << history << playtest::DescribeScreen();
        // A tap may have led out of the city, so the next round starts from a fresh launch.
        if (!GameManager::Instance || !UIInstance::IsFreeCity())
            Play("relaunch\nenter-city");
    }
}

} // namespace
