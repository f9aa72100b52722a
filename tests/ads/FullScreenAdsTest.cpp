/*
 * Takes rewarded videos, interstitials and the app open ad through loading, showing and closing,
 * on a working network and on broken ones. A typical test sets the conditions, calls StartAds,
 * requests ads with a recording callback, and then compares the answers, the time scale and the
 * audio pause. Conditions meant for the first loads have to be set before StartAds, where those
 * loads begin. Long waits are skipped on the engine's real-time clock instead of being run frame
 * by frame.
 */
#include "ads/AdsTest.h"
#include "ads/networks/AdmobHelper.h"
#include "ads/units/AdmobInterstitial.h"
#include "platform/audio/AudioListener.h"

using Base::Ads::AdMediation;

namespace {

using FullScreenAds = AdsTest;

TEST_F(FullScreenAds, AVideoWatchedToItsEndPaysOnceAndIsReported) {
    // The impression event carries the platform in its name, which is looked up below as
    // ad_impression_android.
    host::Conditions().platform = DevicePlatform::Android;
    StartAds();
    AdsManager::ShowVideoReward(Record(), "X3_COINS");
    RunSeconds(1);
    EXPECT_TRUE(Sees("RewardedAd") && Sees("Test ad"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Service<AudioListener>().paused);

    Watch(5);
    EXPECT_EQ(answers, (Answers{"Show Reward", "ShowSuccess Reward"}));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Service<AudioListener>().paused);
    EXPECT_TRUE(Sees("Thanks for watching video"));
    // The video just used must already have been replaced by a fresh load.
    EXPECT_TRUE(AdsManager::RewardIsReady());
    EXPECT_EQ(DataManager::UserData()->adRewarded(), 1);

    for (const char* name : {"ad_reward_showrequest", "ad_reward_show", "ad_reward_showsuccess",
                             "ad_reward_close", "ad_success", "ad_success_01"})
        EXPECT_EQ(Logged(name).at(0)["placement"].String(), "x3_coins") << name;
    EXPECT_EQ(Logged("ad_impression_android").at(0)["value"].Float(), 0.012f);
    // The revenue report keeps the capitals of the placement, while the events above carry it in
    // lower case.
    EXPECT_EQ(Logged("ad_revenue").at(0)["ad_type"].String(), "X3_COINS");
}

TEST_F(FullScreenAds, AVideoClosedEarlyPaysNothingEvenAfterAStayInTheBackground) {
    StartAds();
    AdsManager::ShowVideoReward(Record(), "gift");
    RunSeconds(1);
    engine->SetPaused(true);
    // The minute away must not count as viewing time.
    engine->SkipRealTime(60);
    engine->SetPaused(false);
    Watch(2);
    // Closing early answers with a second Show instead of ShowSuccess, so callers may pay on
    // ShowSuccess alone.
    EXPECT_EQ(answers, (Answers{"Show Reward", "Show Reward"}));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(AdsManager::TotalSuccess(), 0);
}

TEST_F(FullScreenAds, FurtherRequestsAreRefusedWhileOneIsUnderWay) {
    StartAds();
    AdsManager::ShowVideoReward(Record(), "gift");
    // This request arrives in the same frame as the first, and the next one a frame later. Both
    // are refused at once, and neither disturbs the video under way.
    AdsManager::ShowVideoReward(Record(), "gift");
    RunFrames();
    AdsManager::ShowVideoReward(Record(), "gift");
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 0);
    Watch(4);
    EXPECT_EQ(answers, (Answers{"Show Reward", "ShowNotTime Reward", "ShowNotTime Reward",
                                "ShowSuccess Reward"}));
    EXPECT_FALSE(Sees("RewardedAd"));
}

TEST_F(FullScreenAds, InterstitialsObeyTheGates) {
    StartAds();
    UserData& profile = *DataManager::UserData();
    GameConfig& config = *DataManager::GameConfig();
    // Each entry shuts its gate when given true and opens it again when given false. A
    // bundleVersion of 0 blocks interstitials and 99 lets them through.
    const std::function<void(bool)> closedGates[] = {
        [&](bool on) { profile.SetIsVIP(on); },
        [&](bool on) { profile.SetIsRemovedAds(on); },
        [&](bool on) { config.bundleVersion = on ? 0 : 99; },
    };
    for (const auto& close : closedGates) {
        close(true);
        // The last argument gets an ad past the level gate further down, but it must not get past
        // these three.
        AdsManager::ShowInterstitial(Record(), "WIN", "default", true);
        EXPECT_EQ(TakeAnswers(), Answers{"ShowNotTime Inter"});
        close(false);
    }

    // A new player is below level 2, so the plain request is refused and only the forced one
    // shows.
    config.SetAdShowFromLevel(2);
    AdsManager::ShowInterstitial(Record(), "WIN");
    EXPECT_EQ(TakeAnswers(), Answers{"ShowNotTime Inter"});
    AdsManager::ShowInterstitial(Record(), "WIN", "default", true);
    Watch(0);
    EXPECT_EQ(answers, (Answers{"Show Inter", "ShowSuccess Inter"}));
}

TEST_F(FullScreenAds, ThePauseBetweenInterstitialsGrowsAndTheSixthIsAVideo) {
    StartAds();
    // The first pause lasts 30 seconds and the later ones 45.
    for (const int pause : {30, 45, 45, 45, 45}) {
        AdsManager::ShowInterstitial(Record(), "WIN");
        Watch(0);
        // The pause counts from the close. Half a second at the end of Watch plus the 29 skipped
        // make about 29.5, just short of 30, so the request is refused. The second run at the end
        // of the loop takes it past 30.
        engine->SkipRealTime(pause - 1);
        RunFrames();
        AdsManager::ShowInterstitial(Record(), "WIN");
        EXPECT_EQ(TakeAnswers(), (Answers{"Show Inter", "ShowSuccess Inter", "ShowNotTime Inter"}));
        RunSeconds(1);
    }
    AdsManager::ShowInterstitial(Record(), "WIN");
    EXPECT_EQ(answers, Answers{"Show Reward"});
}

TEST_F(FullScreenAds, ABrokenNetworkNeverPaysAndNeverLeavesTheGamePaused) {
    // Each case pairs a way to break the network with the answers expected, those for the video
    // before those for the interstitial. A silent network gives no answer, yet the game must still
    // come out of its pause.
    const std::pair<std::function<void()>, Answers> cases[] = {
        {[] { Network().behaviour = Behaviour::NoFill; },
         {"ShowNotAvailable Reward", "LoadNotAvaiable Inter"}},
        {[] { host::Conditions().offline = true; },
         {"ShowNotAvailable Reward", "LoadNotAvaiable Inter"}},
        {[] { Network().delay = 4; }, {"ShowNotAvailable Reward", "LoadNotAvaiable Inter"}},
        {[] { Network().behaviour = Behaviour::FailedShow; },
         {"Show Reward", "ShowFailed Reward", "Show Inter", "ShowFailed Inter"}},
        {[] { Network().behaviour = Behaviour::Silence; }, {}},
        {[] { Units() = {}; }, {"ShowNotAvailable Reward", "LoadNotAvaiable Inter"}},
    };
    for (const auto& [breakNetwork, expected] : cases) {
        breakNetwork();
        StartAds();
        AdsManager::ShowVideoReward(Record(), "gift");
        RunSeconds(1);
        AdsManager::ShowInterstitial(Record(), "WIN", "default", true);
        // Gives the game time to give up on a network that never reports back.
        RunSeconds(6);
        EXPECT_EQ(TakeAnswers(), expected);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Service<AudioListener>().paused || Sees("AdClose"));
        // The next case needs the default conditions again. With a delay of 4 seconds still in
        // force, for instance, the FailedShow case could not get as far as showing an ad.
        Relaunch();
        CreateAds();
    }
}

TEST_F(FullScreenAds, ANetworkThatStartsLateStillBringsItsAdsAndTheBanner) {
    // The network's start is held back for longer than StartAds waits, so nothing has been
    // requested when it returns. The shorter delay set afterwards is for the loads that follow.
    Network().delay = 12;
    StartAds();
    // The banner is asked for before the network is up, and this request must not be lost.
    AdsManager::InitBanner();
    Network().delay = 0.1f;
    EXPECT_TRUE(Requests().empty());
    RunSeconds(2);
    EXPECT_TRUE(AdsManager::RewardIsReady() && Sees("BannerAd"));
}

TEST_F(FullScreenAds, TheThanksOutlastTheAdButNotAScreenThatStopsTheGame) {
    StartAds();
    // Stands for a screen that had stopped the game before the ad. The thanks can then disappear
    // only if they are timed independently of the time scale, and the scale must stay at 0.
    Time::SetScale(0);
    AdsManager::ShowVideoReward(nullptr, "gift");
    Watch(8);
    EXPECT_TRUE(Sees("Thanks for watching video"));
    RunSeconds(1.5);
    EXPECT_FALSE(Sees("AdsToast"));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(FullScreenAds, FailedLoadsMoveAlongTheIdsAndGiveUpAfterThreeRetries) {
    Network() = {.delay = 0.3f, .behaviour = Behaviour::NoFill};
    Units() = {.rewardIds = {"a", " b ", "c"}};
    StartAds();
    // Each pair gives the seconds to run and the requests made by then. The totals are 4, 6, 14,
    // 16, 30 and 32 seconds, so retries fall between 4 and 6, 14 and 16, and 30 and 32, each after
    // a longer wait than the last. The final 25 seconds bring no fifth request.
    for (const auto& [seconds, requests] :
         {std::pair{4, 1u}, {2, 2u}, {8, 2u}, {2, 3u}, {14, 3u}, {2, 4u}, {25, 4u}}) {
        RunSeconds(seconds);
        EXPECT_EQ(Requests().size(), requests);
    }
    // The spaces around "b" are trimmed, and after "c" the ids start over at "a".
    EXPECT_EQ(Requests(), (Answers{"a", "b", "c", "a"}));
}

TEST_F(FullScreenAds, ALoadThatFailsInTheBackgroundLeavesThePauseAlone) {
    StartAds();
    // Set only after the first loads, so the video can still be shown while later loads fail.
    Network().behaviour = Behaviour::NoFill;
    AdsManager::ShowVideoReward(nullptr, "gift");
    RunSeconds(1);
    AdsManager::ADMOB()->RewardInterInit();
    Tap("AdClose");
    // Stops the game as a pause screen would. The two loads that fail around now must not start it
    // again.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(log.Count("OnLoadFailed"), 2);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(FullScreenAds, ANetworkWithoutAdsFallsBackToAdmob) {
    AdsManager::SettingsAds().adsNetWork = {AdMediation::IRON, AdMediation::ADMOB};
    DataManager::GameConfig()->adUseBackup = true;
    StartAds();
    EXPECT_TRUE(Requests().empty());

    // Nothing was requested from Admob up to here. This first call fails on IRON but gets the
    // backup loading, so the same call a second later shows a video.
    AdsManager::ShowVideoReward(Record(), "gift");
    RunSeconds(1);
    AdsManager::ShowVideoReward(Record(), "gift");
    Watch(5.1);
    EXPECT_EQ(answers, (Answers{"ShowFailed Reward", "Show Reward", "ShowSuccess Reward"}));
    EXPECT_EQ(Logged("ad_reward_iron_admob_reward").at(0)["type"].String(), "inter");
}

TEST_F(FullScreenAds, ARewardedInterstitialStandsInForAMissingVideo) {
    Units().rewardIds.clear();
    DataManager::GameConfig()->adUseBackupRewardInter = true;
    StartAds();
    AdsManager::ShowVideoReward(Record(), "gift");
    RunSeconds(1);
    // Closed after one second, the ad pays nothing and answers Close. Watched past its end, it
    // answers ShowSuccess as a normal video would.
    for (const double seconds : {1.0, 5.1}) {
        AdsManager::ShowVideoReward(Record(), "gift");
        Watch(seconds);
    }
    EXPECT_EQ(answers,
              (Answers{"ShowNotAvailable Reward", "Close RewardInter", "ShowSuccess Reward"}));
    EXPECT_EQ(Logged("ad_reward_iron_admob_reward_inte").size(), 2u);
}

TEST_F(FullScreenAds, TheAppOpenAdShowsWhenDueAndPutsEverythingBack) {
    StartAds();
    AdsManager::InitBanner();
    const auto leaveFor = [&](double seconds) {
        engine->SetPaused(true);
        engine->SkipRealTime(seconds);
        engine->SetPaused(false);
        RunSeconds(1);
        return Sees("AppOpenAd");
    };

    // The first return shows the ad however short the stay was.
    ASSERT_TRUE(leaveFor(1));
    EXPECT_FALSE(Sees("BannerAd"));
    Watch(0);
    EXPECT_TRUE(Sees("BannerAd"));
    EXPECT_FALSE(Sees("AdsToast"));
    EXPECT_EQ(Time::Scale(), 1);
    // Ten seconds after an ad is too soon. The next ten come on top of these, since the wait runs
    // from the last ad and not from the latest departure.
    EXPECT_FALSE(leaveFor(10));

    Time::SetScale(0);
    ASSERT_TRUE(leaveFor(10));
    Watch(0);
    EXPECT_EQ(Time::Scale(), 0) << "the pause screen is still up";
    EXPECT_FALSE(Service<AudioListener>().paused);
}

TEST_F(FullScreenAds, TheSplashUnitAnswersALateLoadOnceAndStillShowsIt) {
    StartAds();
    Network().delay = 2;
    auto& unit = Spawn<AdmobInterstitial>();
    // An empty id is answered at once with LoadNotAvaiable.
    Finish(unit.LoadAd(Record(), "", "ftue_open"));
    // The unit stops waiting before the network's 2 seconds are up and answers LoadTimeOut. When
    // the ad then arrives it must not cause another answer, but it stays usable for ShowAd.
    Finish(unit.LoadAd(Record(), "open", "ftue_open", "high", 1, true));
    RunSeconds(2);

    // The routine lasts until the ad is closed, so it runs beside the test, which has to do the
    // closing.
    const RoutineHandle show = Begin(unit.ShowAd(Record(), "ftue_open", "ftue_try_show", 0));
    RunSeconds(1);
    EXPECT_TRUE(show.IsRunning());
    Watch(0);
    EXPECT_FALSE(show.IsRunning());
    EXPECT_EQ(answers, (Answers{"LoadNotAvaiable AppOpen", "LoadTimeOut AppOpen",
                                "ShowSuccess AppOpen", "Close AppOpen"}));
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
