/*
 * Plays the running game through scripted steps and checks the ads a player meets: gem videos,
 * interstitials on the way to the garage, the banner and the app open ad. Tests start from the
 * fixture's prepared save, drive the game with Play, then read the recorded events with Logged or
 * the visible objects with UIQuery. Where other settings are needed, RelaunchWith restarts the
 * game on a given remote config, so the script has to enter the city again afterwards.
 */
#include "ads/AdsManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIQuery.h"
#include "support/GameServicesTest.h"

#include <fmt/format.h>

using Base::Ads::AdsManager;

namespace {

/// A returning player who owns a car and has taken today's reward.
class AdsInGame : public GameServicesTest {
protected:
    AdsInGame() { Play("skip-intro\npref LastDailyClaim 2026-01-31T08:00\ngive car 0"); }

    static Rect PlaceOf(const UIQuery::Found& found) {
        return found.object->Get<RectTransform>().ScreenRect();
    }

    // Screen y grows upwards here, so the banner's max.y is the edge that controls have to clear.
    // The second of waiting lets the layout settle before it is measured.
    void ExpectControlsAboveTheBanner() {
        Play("wait 1");
        const float top = PlaceOf(UIQuery::FindVisible("BannerAd").at(0)).max.y;
        for (const UIQuery::Found& control : UIQuery::Tappables()) {
            const Rect place = PlaceOf(control);
            // The banner itself, or a pad that lies behind the whole screen.
            const bool mayOverlap = place.max.y < top + 1 || control.object->name == "Showroom";
            // One unit of slack absorbs rounding on both sides. With the banner's top at 100, a
            // control that starts at 99.5 passes, and an object whose top is at 100.5 counts as
            // lying within the banner.
            EXPECT_TRUE(mayOverlap || place.min.y > top - 1) << control.object->name;
        }
    }
};

// The first video is closed while its countdown still shows 3 and pays nothing. The second is
// opened by repeated presses, watched until the reward is earned, and pays 30 gems once.
TEST_F(AdsInGame, AVideoPaysOnceAndOnlyWhenWatchedToItsEnd) {
    Play(R"(enter-city
            load Garage
            tap "FreeGems"
            see "Reward in 3"
            tap "AdClose"
            wait 6
            expect gems == 0
            mash "FreeGems" 5
            see "Reward earned"
            tap "AdClose"
            wait 6
            gone "RewardedAd" 0
            expect gems == 30
            expect timeScale == 1)");
    EXPECT_EQ(Logged("ad_reward_close").size(), 2u);
    ASSERT_EQ(Logged("ad_reward_showsuccess").size(), 1u);
    EXPECT_EQ(Logged("ad_reward_showsuccess")[0]["placement"].String(), "gem_ads");
    // The video closed early earns revenue too, hence 2 here against one success.
    EXPECT_EQ(std::ranges::count(Logged("ad_revenue"), "Gem_Ads",
                                 [](const Content& paid) { return paid["ad_type"].String(); }),
              2);
}

TEST_F(AdsInGame, LeavingForTheGarageShowsAnInterstitialOnlyWhenOneIsDue) {
    // Makes one round trip from city to garage and tells whether another interstitial was shown on
    // the way. The close button is tapped only if there is one, so the same script serves both
    // outcomes.
    const auto leavingShowsAnAd = [&] {
        const size_t before = Logged("ad_inter_showsuccess").size();
        Play(R"(enter-city
                wait 1
                tap "Pause"
                tap "GARAGE"
                tap-if "AdClose" 3
                expect scene == Garage 5
                expect timeScale == 1 2
                tap "RACE"
                expect scene == BigCity 5)");
        return Logged("ad_inter_showsuccess").size() > before;
    };
    EXPECT_TRUE(leavingShowsAnAd());
    EXPECT_FALSE(leavingShowsAnAd()) << "too soon after the last";
    // The pause between interstitials runs on real time, so skipping the clock is enough to make
    // the next one due.
    game.engine().SkipRealTime(30);
    EXPECT_TRUE(leavingShowsAnAd());

    // The player is still below level 3, so the level alone now holds the ad back.
    RelaunchWith("remote-config.json", R"({"adShowFromLevel": 3})");
    EXPECT_FALSE(leavingShowsAnAd());
}

TEST_F(AdsInGame, EverySixthInterstitialIsAVideo) {
    // Without a pause between ads, requests that follow each other within seconds are not refused.
    RelaunchWith("remote-config.json", R"({"timePlayToShowAd": 0, "timePlayToShowAdReduce": 0})");
    Play("enter-city\nwait 1");
    for (int shown = 0; shown < 5; ++shown) {
        AdsManager::ShowInterstitial(nullptr, "WIN");
        Play("see \"InterstitialAd\" 1\ntap \"AdClose\"\nwait 0.5");
    }
    // The sixth request is the same call as the five before it, yet it must open a video.
    AdsManager::ShowInterstitial(nullptr, "WIN");
    Play("see \"RewardedAd\" 1");
}

TEST_F(AdsInGame, TheBannerCoversNoControlOnAnyShapeOfScreen) {
    // The shapes run from 4:3 (1024x768) through 16:9 to 21:9 (2520x1080).
    for (const glm::ivec2& size : {glm::ivec2(1024, 768), {1280, 720}, {2520, 1080}}) {
        SCOPED_TRACE(size.x);
        Service<Screen>().width = size.x;
        Service<Screen>().height = size.y;
        Play("enter-city");
        ExpectControlsAboveTheBanner();
        Play("tap \"Pause\"");
        ExpectControlsAboveTheBanner();
        Play("tap \"CONTINUE\"\nload Garage");
        ExpectControlsAboveTheBanner();
        // Goes back to the city, so the next size starts from the same place.
        Play("tap \"RACE\"\nexpect scene == BigCity 5");
    }
}

// The banner makes way for the ad and returns after it. The second long stay begins on the pause
// screen, where time already stands still, so closing that ad must restore a scale of 0 and not 1.
TEST_F(AdsInGame, ComingBackShowsTheAppOpenAdWhenItIsDue) {
    Play(R"(enter-city
            see "BannerAd"
            background 20
            see "AppOpenAd"
            gone "BannerAd" 0
            expect timeScale == 0
            tap "AdClose"
            see "BannerAd"
            expect timeScale == 1
            background 5
            wait 2
            gone "AppOpenAd" 0
            tap "Pause"
            background 20
            see "AppOpenAd"
            tap "AdClose"
            gone "AdsToast" 1
            expect timeScale == 0)");
    EXPECT_EQ(Logged("ad_appopen_showsuccess").size(), 2u);
}

TEST_F(AdsInGame, ARemoteWaitOfZeroOrBelowMeansNoAppOpenAd) {
    const struct {
        const char* remote;
        bool shown;
    } cases[] = {{"-1", false}, {"0", false}, {"-1e30", false}, {"31", true}, {"1e30", true}};
    // Waits of 31 and 1e30 seconds are longer than the 20 spent away, yet the ad shows: the first
    // return after a launch does not have to wait. Only the sign of the setting decides here.
    for (const auto& [remote, shown] : cases) {
        SCOPED_TRACE(remote);
        // Doubled braces are fmt's escape for single ones, so the first case writes
        // {"timeToWaitOpenAd": -1}.
        RelaunchWith("remote-config.json", fmt::format(R"({{"timeToWaitOpenAd": {}}})", remote));
        Play("enter-city\nsee \"BannerAd\"\nbackground 20\nwait 1");
        EXPECT_EQ(!UIQuery::FindVisible("AppOpenAd").empty(), shown);
        Play("tap-if \"AdClose\" 1\nsee \"BannerAd\"\ngone \"AdsToast\" 1");
    }
}

} // namespace
