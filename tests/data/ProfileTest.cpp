/*
 * Checks the two profile records, GameConfig and UserData, at the level of single fields. Settings
 * are loaded from one-field JSON, read through their getters and written out again, which shows
 * whether a repair was kept. The UserData tests drive the setters and watch what follows: events
 * to listeners, running totals, analytics properties and the player's rating.
 */
#include "analytics/FirebaseManager.h"
#include "data/profile/GameConfig.h"
#include "data/profile/UserData.h"
#include "host/services/LocalServices.h"
#include "platform/storage/RecordJson.h"
#include "support/EngineTest.h"

namespace {

using ProfileTest = EngineTest;

// Writes the record as a save would and parses the text, so a test sees the stored field itself
// and not what a getter makes of it.
template <Record T>
Content Stored(T& record) {
    return Content::Parse(WriteJson(RecordView::Of(record)), "record");
}

/// Settings loaded from a file that holds only `field`.
GameConfig Loaded(const char* field, auto stored) {
    // Fields missing from the JSON keep the defaults they have here. For "_rewardByAd" and -3 the
    // text is {"_rewardByAd": -3}.
    GameConfig config;
    ReadJson(Content::Parse(fmt::format(R"({{"{}": {}}})", field, stored), "test"),
             RecordView::Of(config));
    return config;
}

TEST_F(ProfileTest, SettingsRepairWhatIsOutOfRangeAndKeepTheRepair) {
    const struct {
        const char* field;
        std::function<int(GameConfig&)> get;
        // Zero has its own column because some settings allow it: a revive countdown of -3 becomes
        // 5, but 0 stays 0.
        int fromNegative, fromZero;
    } cases[] = {
        {"_rewardByAd", &GameConfig::rewardByAd, 100, 100},
        {"_rewardLevel", &GameConfig::rewardLevel, 10, 10},
        {"_reviceCountDown", &GameConfig::reviceCountDown, 5, 0},
        {"_reviceCountMax", &GameConfig::reviceCountMax, 0, 0},
        {"_adUseBannerSwitch", &GameConfig::adUseBannerSwitch, 2, 2},
        {"_adUseNativeBannerSwitch", &GameConfig::adUseNativeBannerSwitch, 2, 0},
        {"_adUseBannerTimeReLoad", &GameConfig::adUseBannerTimeReLoad, 30, 0},
    };
    for (const auto& [field, get, fromNegative, fromZero] : cases) {
        for (const auto& [stored, repaired] : {std::pair(-3, fromNegative), {0, fromZero}}) {
            // A fresh config for each value, so that one repair cannot hide the next. The getter
            // runs before Stored, so a repair made while reading is part of the written record.
            GameConfig config = Loaded(field, stored);
            EXPECT_EQ(get(config), repaired) << field;
            EXPECT_EQ(Stored(config)[field].Int(), repaired) << field;
        }
    }

    GameConfig config;
    // The setter refuses a 0 and keeps the default of 500, whereas a 0 found in a file is repaired
    // to 100.
    config.SetRewardByAd(0);
    EXPECT_EQ(config.rewardByAd(), 500);
}

TEST_F(ProfileTest, AdTimesOutOfRangeAreRepairedAndKept) {
    const struct {
        const char* field;
        std::function<float(GameConfig&)> get;
        // Negative play times become 15, and 0 is a valid time. 3e38 is close to the largest
        // float: the open-ad play time keeps it, while the wait for an open ad is cut to
        // kLongestAdWait.
        float stored, reads;
    } cases[] = {
        {"_timePlayToShowAd", &GameConfig::timePlayToShowAd, -1, 15},
        {"_timePlayToShowAd", &GameConfig::timePlayToShowAd, 0, 0},
        {"_timePlayToShowAdReduce", &GameConfig::timePlayToShowAdReduce, -0.5f, 15},
        {"_timePlayToShowOpenAd", &GameConfig::timePlayToShowOpenAd, -3e38f, 15},
        {"_timePlayToShowOpenAd", &GameConfig::timePlayToShowOpenAd, 3e38f, 3e38f},
        // Longer would hold a player without a connection at the splash.
        {"_timeToWaitOpenAd", &GameConfig::timeToWaitOpenAd, 3e38f, GameConfig::kLongestAdWait},
        {"_timeToWaitOpenAd", &GameConfig::timeToWaitOpenAd, GameConfig::kLongestAdWait + 1,
         GameConfig::kLongestAdWait},
        {"_timeToWaitOpenAd", &GameConfig::timeToWaitOpenAd, GameConfig::kLongestAdWait,
         GameConfig::kLongestAdWait},
        // No app-open ad, and the splash's own time.
        {"_timeToWaitOpenAd", &GameConfig::timeToWaitOpenAd, -1, -1},
        {"_timeToWaitOpenAd", &GameConfig::timeToWaitOpenAd, 0, 0},
    };
    for (const auto& [field, get, stored, reads] : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", field, stored));
        GameConfig config = Loaded(field, stored);
        EXPECT_EQ(get(config), reads);
        // An exact comparison, so the written text must give back the same float and not a rounded
        // one.
        EXPECT_EQ(Stored(config)[field].Float(), reads);
    }
}

TEST_F(ProfileTest, OnlyRealChangesAreAnnounced) {
    UserData profile;
    auto& owner = Spawn<Component>();
    // Collects the announcements in order, so one comparison catches an extra, a missing or a
    // misplaced one.
    std::string heard;
    UserData::OnVIPChanged->Add(owner, [&](bool) { heard += "vip "; });
    UserData::OnHardCurrencyChanged->Add(
        owner, [&](int change, int total) { heard += fmt::format("{}:{} ", change, total); });

    profile.SetIsVIP(true);
    profile.SetIsVIP(true);
    // The change is announced without its sign: 0 to 100 gives 100, 100 to 40 gives 60, the
    // repeated 40 is silent, and 40 to 90 gives 50. Earnings add up to 100 + 50 = 150 and spending
    // to 60.
    for (const int total : {100, 40, 40, 90})
        profile.SetTotalHardCurrency(total);
    EXPECT_EQ(heard, "vip 100:100 60:40 50:90 ");
    EXPECT_EQ(Stored(profile)["_totalHardEarn"].Int(), 150);
    EXPECT_EQ(Stored(profile)["_totalHardSpend"].Int(), 60);

    profile.SetAdRewarded(2);
    // Setting the counter back to 0 must not take anything off the running total.
    profile.SetAdRewarded(0);
    EXPECT_EQ(profile.adTotal(), 2);

    const std::string group = profile.abTesting();
    // The group is settled by now, so a later set is ignored and the player stays in the same test
    // group.
    profile.SetAbTesting("Z");
    EXPECT_TRUE(group == "A" || group == "B" || group == "C");
    EXPECT_EQ(profile.abTesting(), group);
}

TEST_F(ProfileTest, ChangesReachAnalyticsAsUserProperties) {
    host::InstallLocalServices(*engine);
    // The properties need a started analytics service. Three seconds outlast the 2.5 passed to the
    // routine, so it is done before the profile changes.
    Spawn<Base::FirebaseManager>().StartRoutine(Base::FirebaseManager::DoCheckStatus({}, 2.5f));
    RunSeconds(3);

    UserData profile;
    profile.SetIsVIP(true);
    profile.SetIsVIP(true);
    // 100 is earned, then 30 and 30 are spent, so the last spending report says 60. The count of 1
    // below also shows that the repeated VIP change is not sent again.
    for (const int total : {100, 70, 40})
        profile.SetTotalSoftCurrency(total);
    for (const char* report : {"is_vip property: True", "soft_currency_earn property: 100",
                               "soft_currency_spend property: 60", "soft_currency property: 40"})
        EXPECT_EQ(log.Count(report), 1) << report;
}

TEST_F(ProfileTest, RatesThePlayerByWinsAndStreaks) {
    UserData profile;
    // The wins are set before SetTotalPlay, so anything it derives sees them. The expected 0.4 is
    // not the plain 3 / 9; it fits (3 + 1) / (9 + 1).
    profile.totalWin = 3;
    profile.SetTotalPlay(9);
    EXPECT_FLOAT_EQ(profile.winRate(), 0.4f);

    profile.SetLoseStreak(1);
    profile.SetWinStreak(3);
    // Call this after the streaks are set: it works out the point from the values present at that
    // moment.
    profile.SetLevelPoint();
    EXPECT_FLOAT_EQ(profile.levelPoint(), 0.8f);

    // With this lose point and one loss the result is exactly 0 and not a negative number.
    profile.SetLosePoint(0.5f);
    profile.SetLoseStreak(1);
    profile.SetLevelPoint();
    EXPECT_EQ(profile.levelPoint(), 0);
}

} // namespace
