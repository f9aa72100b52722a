/*
 * Runs the real start-up from the consent prompt through the age gate and opening ads to the city,
 * under varied preferences, saves, remote settings and service failures. The tests steer it from
 * outside: playtest lines tap and wait, files put in the data folder while the game is closed are
 * there for the next launch, and the event log tells what happened. Preferences and events outlast
 * a relaunch, so some tests clear what an earlier launch left and others count over both launches.
 */
#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "data/PlayerPreb.h"
#include "data/profile/DataManager.h"
#include "host/services/ServiceConditions.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Time.h"
#include "platform/ui/UIQuery.h"
#include "scenes/startup/Splash.h"
#include "startup/AdsSplash.h"
#include "startup/InAppUpdate.h"
#include "support/GameServicesTest.h"

namespace {

class StartUp : public GameServicesTest {
protected:
    /// Runs start-up to its end without a touch, and tells whether an opening ad stopped it.
    bool MeetsOpeningAd() {
        const auto adIsUp = [] { return !UIQuery::FindVisible("InterstitialAd").empty(); };
        // The wait ends on whichever comes first, the ad or the end of the splash, so the ad is
        // looked for once more to tell which it was. Running out the 60 s fails the test as well.
        EXPECT_TRUE(game.WaitUntil(60, [&] { return adIsUp() || !AdsSplash::IsShowing; }));
        return adIsUp();
    }
};

TEST_F(StartUp, AFirstLaunchAsksOnceAndTheSecondGoesStraightToTheCity) {
    // One step back shows 2009, so the picker opens on 2010.
    Play(R"(tap "ConsentAccept"
            see "MrecAd"
            see "- - - -"
            tap "Earlier year"
            see "2009"
            tap "CONFIRM"
            see "InterstitialAd"
            tap "AdClose"
            see "DESSANE"
            tap "Continue"
            press "Throttle" 2
            expect speed > 20
            expect car == 10
            expect pref.yearSelected == 2009
            expect pref.consentIsOn == 1)");
    // The field named age holds the chosen year, not a number of years.
    EXPECT_EQ(Logged("year_confirm_click").at(0)["age"].Int(), 2009);
    EXPECT_EQ(Logged("x_screen_main_city").size(), 1u);
    EXPECT_EQ(Service<AudioListener>().volume, 1);

    game.Relaunch();
    EXPECT_FALSE(MeetsOpeningAd());
    EXPECT_LT(Time::RealNow(), 3);
    Play("press \"Throttle\" 2\nexpect speed > 20");
    // The event file spans both launches, so a count of 1 means that the second never showed the
    // gate.
    EXPECT_EQ(Logged("year_confirm_show").size(), 1u);
}

TEST_F(StartUp, AGateLeftAloneClosesItselfAndComesBack) {
    // Running out of time is not stored as an answer, which is why the gate is back after the
    // relaunch.
    Play("tap \"ConsentDecline\"\nsee \"Gate\"\ngone \"Gate\" 11\nrelaunch\nsee \"Gate\"");
    EXPECT_EQ(Logged("year_confirm_auto_close").size(), 1u);
}

TEST_F(StartUp, ThePickerStopsAtItsEndsAndOnlyAgesUpToFortyNineMayConfirm) {
    Play("tap \"ConsentAccept\"\nsee \"Gate\"\nmash \"Later year\" 12");
    // Twelve steps on from 2010 would be 2022, but the picker stops at 2017, age 9. Seventy steps
    // back from there stop at 1967, age 59.
    EXPECT_EQ(The<AdsSplash>().yearSelected(), 2026 - 9);
    Play("mash \"Earlier year\" 70");
    EXPECT_EQ(The<AdsSplash>().yearSelected(), 2026 - 59);

    // Each age is reached by a quick run of steps, whose first ones left offers pending.
    const struct {
        const char* button;
        int steps;
        int age;
        bool offered;
    } runs[] = {
        {"Later year", 42, 17, true},   {"Earlier year", 32, 49, true},
        {"Earlier year", 2, 51, false}, {"Later year", 1, 50, false},
        {"Later year", 1, 49, true},    {"Earlier year", 10, 59, false},
    };
    // The runs follow on from one another: 59 less 42 steps is 17, and 32 steps back make 49.
    // Waiting 2.5 s outlasts the two-second delay of the button, so a missing button means a
    // refused age and not a late offer.
    for (const auto& [button, steps, age, offered] : runs) {
        SCOPED_TRACE(age);
        Play(fmt::format("mash \"{}\" {}\nwait 2.5", button, steps));
        EXPECT_EQ(The<AdsSplash>().tempAge, age);
        EXPECT_EQ(!UIQuery::FindVisible("CONFIRM").empty(), offered);
    }
    // The picker is left on 59, which cannot be confirmed, yet the gate still closes by itself.
    Play("gone \"Gate\" 3");
    EXPECT_TRUE(Logged("year_confirm_click").empty());
}

// Seven steps from 2010 reach the last year allowed, 2017, so the eighth is refused and 2017 is
// what gets confirmed. The two waits bracket the button's return between 1.8 and 2.3 s after the
// refusal.
TEST_F(StartUp, AYearRefusedAsTooYoungHidesTheConfirmButtonForTwoSeconds) {
    // Refused more than 2 s into the countdown, with the button already up.
    Play(R"(tap "ConsentAccept"
            see "Gate"
            mash "Later year" 7
            see "CONFIRM" 2.5
            wait 0.5
            tap "Later year"
            gone "CONFIRM" 0
            wait 1.8
            gone "CONFIRM" 0
            see "CONFIRM" 0.5
            tap "CONFIRM"
            expect pref.yearSelected == 2017)");
}

TEST_F(StartUp, TheConfirmButtonIsOfferedOnceTwoSecondsIntoTheLastFiveSeconds) {
    // An accepted year starts a countdown of five seconds, all of it the last five.
    Play("tap \"ConsentAccept\"\nsee \"Gate\"\ntap \"Earlier year\"");
    const AdsSplash& splash = The<AdsSplash>();
    // Taken right after the tap. The same count 1.5 s later shows that the countdown has not
    // queued further calls on its way to the offer.
    const size_t waiting = Service<Scheduler>().CountOf(splash);
    Play("wait 1.5");
    EXPECT_TRUE(UIQuery::FindVisible("CONFIRM").empty());
    EXPECT_EQ(Service<Scheduler>().CountOf(splash), waiting);
    Play("see \"CONFIRM\" 1");
}

TEST_F(StartUp, VipsRemovedAdsAndReviewBuildsSeeNoOpeningAd) {
    // These stand for a consent and a gate already dealt with. MeetsOpeningAd taps nothing, so
    // either one left open would hold up the launch.
    Play("pref LocalConsentAnswer 1\npref isShowBanner 1");
    const auto meetsAdAs = [&](bool vip, bool removedAds) {
        // An ad shown in an earlier launch is remembered here and would keep the next launch free
        // of ads whatever the two flags say.
        Play("pref isShowInterstitial 0\nwait 1");
        DataManager::UserData()->SetIsVIP(vip);
        DataManager::UserData()->SetIsRemovedAds(removedAds);
        game.Relaunch();
        return MeetsOpeningAd();
    };
    EXPECT_FALSE(meetsAdAs(true, false));
    // The opening cut scene asks for the native ad at its end, and a VIP no longer has one.
    Play("enter-city\npref first_time_wanted 0\nmission RopeBank 0");
    EXPECT_FALSE(meetsAdAs(false, true));
    // The control case: a player with neither flag does meet the ad, so the flags are what kept it
    // away before.
    EXPECT_TRUE(meetsAdAs(false, false));

    // Cleared once more, so that the ad just shown cannot be the reason why the review build has
    // none.
    Play("wait 1\npref isShowInterstitial 0");
    RelaunchWith("remote-config.json", R"({"bundleVersion": 0})");
    EXPECT_FALSE(MeetsOpeningAd());
    EXPECT_TRUE(DataManager::InReview());
}

TEST_F(StartUp, AnAdWithNoFillIsTriedThreeTimes) {
    // With no fill the ad never counts as shown, so isShowInterstitial must not become 1.
    host::Conditions().ads.behaviour = host::Behaviour::NoFill;
    Play("tap \"ConsentAccept\"\nsee \"resource data again and again\"\nsee \"open world data "
         "again and again\"\nenter-city\nexpect pref.isShowInterstitial != 1");
}

TEST_F(StartUp, ANewPlayerWaitsTwiceTheRemoteTimeForEachOpeningAd) {
    // RelaunchWith writes a single file, so the remote settings are put down first, with the game
    // already closed.
    game.Quit();
    std::ofstream(game.options().dataDir / "remote-config.json") << R"({"timeToWaitOpenAd": 5})";
    RelaunchWith("services.json", R"({"ads": {"behaviour": "Silence"}})");
    Play("tap \"ConsentAccept\"\nsee \"resource data...\"");
    const double asked = Time::RealNow();
    Play("see \"open world data...\" 30");
    // The silent ad is given up after 5 s doubled, 10 s; the tolerance accepts 10 to 11 s.
    EXPECT_NEAR(Time::RealNow() - asked, 10.5, 0.5);
    Play("enter-city");
}

TEST_F(StartUp, TheRemoteWaitForOpeningAdsCountsOnlyAboveZeroAndStopsAtItsCap) {
    Play("pref LocalConsentAnswer 1");
    const struct {
        const char* remote;
        float seconds; ///< For each try, before a new player's are doubled.
    } cases[] = {{"-1", 8.6f}, {"0", 8.6f}, {"\"2.5\"", 2.5f}, {"31", 30}, {"1e30", 30}};
    for (const auto& [remote, seconds] : cases) {
        SCOPED_TRACE(remote);
        // The value goes in as raw JSON, so one case is a quoted string and the others are
        // numbers. Doubled braces come out of fmt as single ones.
        RelaunchWith("remote-config.json", fmt::format(R"({{"timeToWaitOpenAd": {}}})", remote));
        Play("see \"resource data...\"");
        // The cap comes before the doubling: 31 is cut to 30 and gives 60, while -1 and 0 fall
        // back to 8.6 and give 17.2.
        EXPECT_FLOAT_EQ(The<AdsSplash>().timeOutLoadAd, 2 * seconds);
    }
}

TEST_F(StartUp, ASplashGoneBeforeTheCityLeavesTheOpeningSceneForLater) {
    Destroy(The<AdsSplash>().gameObject());
    game.RunFrames();
    EXPECT_EQ(PlayerPreb::FirstTimeOpenGame(), 0);
}

TEST_F(StartUp, QuittingAtAnyMomentKeepsTheOpeningSceneForLater) {
    Play("pref LocalConsentAnswer 1\npref isShowBanner 1\npref isShowInterstitial 1");
    // Each pass quits 17 frames later into start-up than the last, at 1, 18, 35 and so on, until
    // the splash has ended by itself. That last run is cut off too, by the relaunch after the
    // loop.
    for (int frames = 1;; frames += 17) {
        game.Relaunch();
        game.RunFrames(frames);
        if (!AdsSplash::IsShowing)
            break;
    }
    Play("relaunch\nsee \"DESSANE\"");
}

TEST_F(StartUp, ADamagedSaveStillLeadsToTheCity) {
    const std::vector<std::vector<std::string>> damages{
        {"prefs.db"},
        {"save.db"},
        {"com.halvren.okandra.gd"},
        {"prefs.db", "prefs.db.backup", "save.db", "save.db.backup"},
        {"remote-config.json"},
    };
    // A first visit to the city, so that there are saves to damage. The cases share one folder,
    // each starting from what the one before left.
    Play("enter-city");
    for (const auto& files : damages) {
        SCOPED_TRACE(files.front());
        game.Quit();
        // Opening the file for writing empties it, so nothing of the old save remains behind the
        // broken text. The case that includes the backups leaves no good copy to fall back on.
        for (const std::string& file : files)
            std::ofstream(game.options().dataDir / file) << "SQLite format 3\nnot any more{";
        game.Relaunch();
        Play("enter-city\npress \"Throttle\" 2\nexpect speed > 20");
    }
}

/// Does not ask the run to end well.
class FailedStartUp : public StartUp {
    // GameTest would quit the game here, but this run has already ended in the failure that the
    // test asks for.
    void TearDown() override {}
};

TEST_F(FailedStartUp, ASceneThatDoesNotExistEndsTheRunWithAClearError) {
    Play("skip-intro");
    // Changed while the splash is still up, so that its own switch to the game picks up the bad
    // index.
    The<AdsSplash>().loadSceneGameIndex = 9;
    EXPECT_THROW(game.Wait(10), std::runtime_error);
    EXPECT_EQ(game.engine().Failure(), "start-up cannot load the scene at build index 9");
}

TEST_F(StartUp, ThePrivacyLinkOpensItsPageAndLeavesTheGateUp) {
    // As shipped there is no page, and so no notice.
    EXPECT_FALSE(The<AdsSplash>().consentNotice->IsActiveSelf());
    // The notice depends on the address known when the splash is built, so the splash is removed
    // and built again after the setting changes.
    Destroy(The<AdsSplash>().gameObject());
    game.RunFrames();
    Base::Ads::AdsManager::SettingsAds().urlPrivacyPolicyANDROID =
        "https://okandra.example/privacy";
    {
        const BuildScope building;
        scenes::BuildSplash(Content::Parse(R"({"controller": "AdsSplash"})", "test"));
    }
    Play("tap \"ConsentAccept\"\nsee \"Gate\"\ntap \"Privacy Policy\"\nsee \"Gate\"");
    EXPECT_EQ(log.Count("open https://okandra.example/privacy"), 1);
    EXPECT_EQ(Logged("year_confirm_click_none").size(), 1u);
}

TEST_F(StartUp, TheVoteCountsOnlyOnceACarIsConfirmed) {
    Destroy(The<AdsSplash>().gameObject());
    game.RunFrames();
    {
        const BuildScope building;
        scenes::BuildSplash(
            Content::Parse(R"({"controller": "UIVoteCar", "voteCars": [0, 1, 2, 3]})", "test"));
    }
    // Eight seconds are far more than the button's usual delay, so only the missing vote can be
    // holding it back.
    Play("tap \"ConsentAccept\"\nsee \"Gate\"\nwait 8\ngone \"CONFIRM\" 0");
    // The second vote replaces the first: car 1 is what is stored.
    Play("tap \"Vote 0\"\ntap \"Vote 1\"\nfits\ntap \"CONFIRM\"\nenter-city");
    Play("expect pref.VOTE_CAR_TYPE == 1\nexpect pref.isShowBanner == 1");
    EXPECT_EQ(Logged("car_vote_confirm_click").at(0)["car"].String(), "koenigsegg");
}

TEST_F(StartUp, TheUpdatePanelTellsHowItEnded) {
    Play("skip-intro\nenter-city");
    InAppUpdate& update = The<InAppUpdate>();
    std::string ending;
    // The callback writes to `ending` by reference, so that string has to outlive the panel's
    // routine.
    const auto show = [&](bool forced) {
        return update.StartRoutine(
            update.DOShow([&](const std::string& text) { ending = text; }, forced));
    };

    const RoutineHandle optional = show(false);
    Play("fits\ntap \"LATER\"\nwait 0.1");
    EXPECT_EQ(ending, "later");
    EXPECT_FALSE(optional.IsRunning());

    // `ending` still reads "later" from the first panel, so the check below passes only if this
    // one reports its own result.
    show(true);
    Play("gone \"LATER\" 0\ntap \"UPDATE\"\ngone \"NEW VERSION\" 1");
    EXPECT_EQ(ending, "not_available");
}

TEST_F(StartUp, AnUpdateCheckThatFindsNothingLeavesThePanelClosed) {
    struct Case {
        const char* platform;
        const char* remote;
        int warnings; ///< Of a platform with no update service.
    };
    for (const auto& [platform, remote, warnings] : {
             Case{"Android", R"({"inAppUpdate": true})", 0},
             Case{"Desktop", R"({"forceVersion": "99.0.0"})", 1},
         }) {
        SCOPED_TRACE(platform);
        // The capture runs on across relaunches, so it is emptied to count for one platform at a
        // time.
        log.lines.clear();
        game.Quit();
        std::ofstream(game.options().dataDir / "remote-config.json") << remote;
        RelaunchWith("services.json", fmt::format(R"({{"platform": "{}"}})", platform));
        Play("enter-city\ngone \"NEW VERSION\" 0");
        // Shows that the check really ran, so the closed panel is its result and not a check left
        // out.
        EXPECT_EQ(log.Count("Checking new version..."), 1);
        EXPECT_EQ(log.Count("IN_APP_UPDATE NOT SUPPORT PLATFORM"), warnings);
    }
}

class StartUpWithABadService : public StartUp, public testing::WithParamInterface<const char*> {};

TEST_P(StartUpWithABadService, StillReachesTheCity) {
    const std::string service = GetParam();
    for (const std::string behaviour : {"Offline", "Failure", "Silence"}) {
        // Consent alone is waited for without limit.
        if (service == "consent" && behaviour == "Silence")
            continue;
        SCOPED_TRACE(behaviour);
        // The behaviours share one data folder, so what the pass before completed is undone and
        // start-up has the gate and the ads to go through again.
        Play("pref isShowBanner 0\npref isShowInterstitial 0\npref FirstTimeOpen 1");
        RelaunchWith("services.json",
                     fmt::format(R"({{"{}": {{"behaviour": "{}"}}}})", service, behaviour));
        Play("enter-city");
    }
}

// Each name is both the key in services.json and the suffix of the test's name, where GoogleTest
// accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, StartUpWithABadService,
                         testing::Values("ads", "consent", "analytics", "remoteConfig", "messaging",
                                         "crashReports", "attribution"),
                         [](const auto& info) { return info.param; });

} // namespace
