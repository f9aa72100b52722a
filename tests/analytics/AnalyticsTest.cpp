/*
 * Exercises event logging, debug mode and remote settings on the services alone, without playing
 * the game. The fixture only creates the services, because many tests must first write data files
 * or set conditions that StartServices then meets. Remote values pass from the file through the
 * fetch into GameConfig and PlayerPreb, and a relaunch shows which of them were stored. For a new
 * run the order is files, Relaunch, CreateServices, StartServices.
 */
#include "analytics/DebugModeListenner.h"
#include "analytics/FirebaseManager.h"
#include "analytics/VersionInfo.h"
#include "data/PlayerPreb.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/builder/Widgets.h"
#include "support/ServicesTest.h"

#include <thread>

using Base::FirebaseManager;
using Base::FirebaseStatus;
using host::Behaviour;

namespace {

class Analytics : public ServicesTest {
protected:
    Analytics() { CreateServices(); }
};

TEST_F(Analytics, EventsArriveUnderTheNameRules) {
    FirebaseManager::LogEvent("x_custom");
    // An event logged before the start leaves only this log line. It is not kept for later, as the
    // empty result after StartServices shows.
    EXPECT_EQ(log.Count("Firebase AnalyticStatus: Initialing x_custom"), 1);
    StartServices();
    EXPECT_TRUE(Logged("x_custom").empty());

    // The event name is put in lower case, its dot becomes an underscore, and it is cut to 32
    // characters, which here ends it on the underscore after "name".
    FirebaseManager::LogEvent("Unlock_Sable.Vento_J_and_a_name_that_is_too_long",
                              {{"Mission", "ShowSuccess"},
                               {"a", "ADMOB"},
                               {"b", "Ftue_Open"},
                               {"c", "Big Cıty"},
                               {"level", 3},
                               {"share", 0.5f},
                               {"won", true}});
    const Content values = Logged("unlock_sable_vento_j_and_a_name_").at(0);
    // Inner capitals are split off with underscores, so ADMOB becomes a_d_m_o_b, while Ftue_Open
    // stays as it is. Text with a space is only put in lower case, with the dotless i turned into
    // a plain one. Keys are put in lower case as well, and true is sent as "True".
    for (const auto& [key, text] : {std::pair{"mission", "show_success"},
                                    {"a", "a_d_m_o_b"},
                                    {"b", "Ftue_Open"},
                                    {"c", "big city"},
                                    {"won", "True"}})
        EXPECT_EQ(values[key].String(), text);
    EXPECT_EQ(values["level"].Int(), 3);
    EXPECT_EQ(values["share"].Float(), 0.5f);
}

TEST_F(Analytics, CurrencyIsAlsoReportedPerSessionForTheFirstTen) {
    StartServices();
    // Session 9 is the last to get its own x_play_start_count event. From session 10 on, only the
    // general currency events are sent.
    PlayerPreb::SetPlayerSession(9);
    FirebaseManager::LogSpendVirtualCurrency(40, "FixCar");
    PlayerPreb::SetPlayerSession(10);
    FirebaseManager::LogEarnVirtualCurrency(70, "win_coin");

    EXPECT_EQ(Logged("x_play_start_count_9").at(0)["spend_money_possition"].String(), "FixCar");
    EXPECT_TRUE(Logged("x_play_start_count_10").empty());
    EXPECT_EQ(Logged("spend_virtual_currency").at(0)["value"].Int(), 40);
    EXPECT_EQ(Logged("earn_virtual_currency").at(0)["virtual_currency_name"].String(), "win_coin");
}

TEST_F(Analytics, TappingTheVersionSwitchesDebugModeWhichSilencesOnlyPlainEvents) {
    StartServices();
    const auto label = ui::LinkButton(ui::Root("Canvas", 0), "");
    label.Add<VersionInfo>().version = label;
    std::string heard;
    // Notes each switch in order, so the test can check how often debug mode changed as well as
    // where it ended.
    auto& listener = Spawn<DebugModeListenner>();
    listener.debugIsOn.Add(listener, [&] { heard += "on "; });
    listener.debugIsOff.Add(listener, [&] { heard += "off "; });
    RunFrames();
    EXPECT_EQ(label.Get<Text>().text(), "VERSION 1.0.0 [1]");
    const auto tap = [&](int times) {
        for (int i = 0; i < times; ++i)
            label.AsButton().Click();
    };

    tap(DebugMode::kTapsToSwitchOn);
    FirebaseManager::LogEvent("x_custom");
    FirebaseManager::LogEarnVirtualCurrency(1, "free");
    FirebaseManager::SetUser("is_tester", true);
    FirebaseManager::LogException(std::runtime_error("boom"));
    // Only the plain event is held back. Currency, user properties and exceptions still go out in
    // debug mode.
    EXPECT_TRUE(Logged("x_custom").empty());
    for (const char* name : {"earn_virtual_currency", "is_tester", "exception"})
        EXPECT_EQ(Logged(name).size(), 1u) << name;

    // One tap is enough to switch debug mode off, and the full number of taps then switches it on
    // again.
    tap(1 + DebugMode::kTapsToSwitchOn);
    EXPECT_EQ(heard, "on off on ");
    Relaunch();
    // The mode is stored and outlives the run.
    EXPECT_TRUE(DebugMode::IsOn());
}

TEST_F(Analytics, ARemoteValueReachesItsSettingAndBothStores) {
    // Good values stand beside odd ones. The padded text " +2.5e0 " counts as 2.5, and -5 is
    // raised to 0. A rewardLevel of 0, the word "many" and 4294967301 leave their settings alone;
    // cut to 32 bits, the last would have passed for 5.
    WriteDataFile("remote-config.json", R"({
        "timeToWaitOpenAd": " +2.5e0 ", "adUseNative": true, "forceVersion": "2.0.0", "rewardLevel": 0,
        "adShowFromLevel": -5, "bundleVersion": 4294967301, "adShowInterFTUE": "many",
        "timeToShowCommercial": 77})");
    StartServices();
    // Adding or removing a default means changing this count.
    EXPECT_EQ(FirebaseManager::DefaultRemoteConfig->size(), 33u);
    EXPECT_EQ(Logged("dofetchremotedata_success").size(), 1u);
    // The token must not appear in the log.
    EXPECT_EQ(log.Count(*FirebaseManager::FirebaseToken), 0);

    Finish(Base::FirebaseRemote::Get());
    EXPECT_EQ(Logged("dofetchremotedata_checking").size(), 1u) << "one fetch per run";

    // What is on disk now must do, as after a kill.
    Destroy(DataManager::instance->gameObject());
    Relaunch();
    CreateServices();
    GameConfig& config = *DataManager::GameConfig();
    EXPECT_EQ(config.timeToWaitOpenAd(), 2.5f);
    EXPECT_TRUE(config.adUseNative);
    EXPECT_EQ(config.forceVersion, "2.0.0");
    // A freshly built GameConfig supplies the default, so this check follows when the default
    // changes.
    EXPECT_EQ(config.rewardLevel(), GameConfig().rewardLevel());
    EXPECT_EQ(config.adShowFromLevel(), 0);
    EXPECT_EQ(config.bundleVersion, GameConfig().bundleVersion) << "too large for 32 bits";
    EXPECT_EQ(config.adShowInterFTUE, 1);
    EXPECT_EQ(PlayerPreb::TimeShowInterCity(), 77);
}

TEST_F(Analytics, EveryWholeNumberSettingStaysInRangeWhateverTheRemoteSays) {
    // The settings that must stay above 0, and what each holds before the fetch.
    const std::pair<std::function<int()>, int> positive[] = {
        {[] { return DataManager::GameConfig()->rewardLevel(); }, 50},
        {[] { return DataManager::GameConfig()->rewardByAd(); }, 500},
        {PlayerPreb::TimeToShowPopUpMission, 60},
        {PlayerPreb::TimeBreakInterShow, 3},
        {PlayerPreb::TimeBreakUiOff, 10},
        {PlayerPreb::TimeShowInterCity, 120},
        {PlayerPreb::TimeShowInterCityNext, 60},
    };
    // The flag tells whether the number fits into 32 bits. Those that don't would turn into 0, -1
    // and 0 if simply cut down, and so could pass for real values.
    const std::pair<const char*, bool> remotes[] = {
        {"0", true},
        {"-1", true},
        {"4294967296", false},
        {"9223372036854775807", false},
        {"-9223372036854775808", false},
    };
    for (const auto& [number, fits] : remotes) {
        SCOPED_TRACE(number);
        std::string remote = "{";
        for (const char* key :
             {"bundleVersion", "adShowInterFTUE", "adShowFromLevel", "rewardLevel", "rewardByAd",
              "timetoshowpopupmission", "timeBreakInterShow", "timeBreakUiOff",
              "timeToShowCommercial", "timeToShowCommercialNext"})
            remote += fmt::format(R"("{}": {}, )", key, number);
        // The last entry also closes the object, taking up the comma left by the loop.
        WriteDataFile("remote-config.json", remote + R"("rewardLevelScale": 0})");
        Relaunch();
        CreateServices();
        // Read before the fetch, since a number that is too large must leave these two as they
        // were. On the third pass that means the -1 stored by the second.
        const int released = DataManager::GameConfig()->bundleVersion;
        const int openingAds = DataManager::GameConfig()->adShowInterFTUE;
        StartServices();

        // Once more with the remote file gone, from what the fetch stored.
        std::filesystem::remove(dataDir.Path() / "remote-config.json");
        Relaunch();
        CreateServices();
        const GameConfig& config = *DataManager::GameConfig();
        // These two settings accept any number that fits, even 0 and -1, unlike those in the list
        // of positive ones.
        EXPECT_EQ(config.bundleVersion, fits ? std::stoi(number) : released);
        EXPECT_EQ(config.adShowInterFTUE, fits ? std::stoi(number) : openingAds);
        EXPECT_EQ(DataManager::GameConfig()->adShowFromLevel(), 0);
        EXPECT_EQ(DataManager::GameConfig()->rewardLevelScale(), 0.05f);
        for (const auto& [get, held] : positive)
            EXPECT_EQ(get(), held);
        StartServices();
    }
    // Ten whole number keys times three numbers that are too large make at least 30 complaints.
    EXPECT_GE(log.Count("is too large for a whole number setting"), 30);
}

TEST_F(Analytics, AFetchThatDoesNotSucceedChangesNoSetting) {
    const auto good = R"({"rewardByAd": 7})";
    // Some files hold a good rewardByAd beside something that spoils the file. The fetch must then
    // change nothing at all instead of applying the part it could read. When analytics never comes
    // up, the remote status stays at Initialing.
    const struct {
        const char* services;
        const char* remote;
        FirebaseStatus outcome;
    } cases[] = {
        {"{}", R"({"rewardByAd": 7,)", FirebaseStatus::UnkownError},
        {"{}", R"({"rewardByAd": 7, "zzz": [1]})", FirebaseStatus::UnkownError},
        {"{}", "[7]", FirebaseStatus::UnkownError},
        {R"({"offline": true})", good, FirebaseStatus::NoInternet},
        {R"({"remoteConfig": {"delay": 3}})", good, FirebaseStatus::TimeOut},
        {R"({"remoteConfig": {"behaviour": "Failure"}})", good, FirebaseStatus::UnkownError},
        {R"({"analytics": {"behaviour": "Silence"}})", good, FirebaseStatus::Initialing},
        {R"({"analytics": {"behaviour": "Failure"}})", good, FirebaseStatus::Initialing},
    };
    for (const auto& [services, remote, outcome] : cases) {
        SCOPED_TRACE(std::string(services) + remote);
        WriteDataFile("services.json", services);
        WriteDataFile("remote-config.json", remote);
        Relaunch();
        CreateServices();
        StartServices();
        // Runs on for a while, so that an answer coming in late would show its effect.
        RunSeconds(1);
        EXPECT_EQ(FirebaseManager::RemoteStatus(), outcome);
        EXPECT_EQ(DataManager::GameConfig()->rewardByAd(), 500);
    }
}

TEST_F(Analytics, AFailedConversionStillStartsAdRevenueAndSilentMessagingOnlyCostsItsTimeOut) {
    host::Conditions().attribution.behaviour = Behaviour::Failure;
    host::Conditions().messaging.behaviour = Behaviour::Silence;
    StartServices();
    EXPECT_EQ(log.Count("AppsFlyerAdRevenue Start"), 1);
    EXPECT_EQ(FirebaseManager::MessageStatus(), FirebaseStatus::Initialing);
    EXPECT_EQ(FirebaseManager::RemoteStatus(), FirebaseStatus::Success);
    // Messaging never answers, so almost all of the start is spent on its time-out of about 3
    // seconds.
    EXPECT_NEAR(Time::Now(), 3, 0.3);
}

/// Keeps the dependency check's continuation, for the test to run when and where it likes.
struct SlowClient : AnalyticsClient {
    void CheckAndFixDependencies(std::function<void(Dependencies)> done) override { held = done; }
    // The remaining calls do nothing, as the test looks only at the manager's status.
    void SetCollectionEnabled(bool) override {}
    void LogEvent(const std::string&, const ServiceValues&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}

    std::function<void(Dependencies)> held;
};

TEST_F(Analytics, AWorkersAnswerAfterQuitDoesNotTouchTheNextRun) {
    // Leaves the services made by the fixture behind, so that SlowClient is the one the manager
    // uses.
    Relaunch();
    auto& client = engine->Provide<AnalyticsClient>(std::make_unique<SlowClient>());
    Spawn<FirebaseManager>();
    // The check gives up after 0.1 seconds without an answer, which leaves the status at Faulted.
    Finish(FirebaseManager::DoCheckStatus({}, 0.1f));
    // Copied out because the client goes away with its engine at the next relaunch.
    const auto lateAnswer = client.held;

    Relaunch();
    // The status outlives the run until a new manager is spawned.
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Faulted);
    Spawn<FirebaseManager>();
    // The answer comes from another thread, and joining it makes sure it has been delivered before
    // the status is read. An accepted answer would have moved the new manager on from UnAvailable.
    std::thread(lateAnswer, AnalyticsClient::Dependencies::Available).join();
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::UnAvailable);
}

} // namespace
