/*
 * Follows remote settings and debug mode through the running game, often over several launches of
 * one save. A launch gets its settings from remote-config.json or, when the fetch fails, from what
 * an earlier launch stored, so the order of the launches matters. The tests then play in the city
 * and compare the stored settings, the offers that appear and the events that were logged.
 */
#include "data/PlayerPreb.h"
#include "data/profile/DataManager.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Canvas.h"
#include "screens/common/HideUIListener.h"
#include "support/GameServicesTest.h"

namespace {

using AnalyticsInGame = GameServicesTest;

TEST_F(AnalyticsInGame, ARemoteValueReachesItsSettingAndStaysInItsStore) {
    Play("skip-intro");
    // Only the first launch brings usable values. The second file breaks off in the middle and the
    // third launch is offline, so both must still read the 42.5 and 7 stored by the first.
    const std::pair<const char*, const char*> launches[] = {
        {"remote-config.json", R"({"timePlayToShowAd": 42.5, "timeToShowCommercial": 7})"},
        {"remote-config.json", R"({"timePlayToShowAd": 1, "timeToShowCommercial": )"},
        {"services.json", R"({"offline": true})"},
    };
    for (const auto& [file, text] : launches) {
        SCOPED_TRACE(text);
        RelaunchWith(file, text);
        Play("enter-city");
        EXPECT_EQ(DataManager::GameConfig()->timePlayToShowAd(), 42.5f);
        EXPECT_EQ(PlayerPreb::TimeShowInterCity(), 7);
    }
    // Every launch ends in a different outcome, so each event turns up exactly once across the
    // three.
    for (const std::string outcome : {"success", "unkownerror", "nointernet"})
        EXPECT_EQ(Logged("dofetchremotedata_" + outcome).size(), 1u) << outcome;
}

TEST_F(AnalyticsInGame, ARemoteTimeOfZeroOrBeyond32BitsNeitherTrapsNorStays) {
    Play("skip-intro");
    // 4294967296 is 2 to the power of 32, which becomes 0 when cut down to 32 bits. Either value,
    // if accepted, would leave no time between offers, which the 20 seconds of driving would show.
    for (const char* time : {"0", "4294967296"}) {
        SCOPED_TRACE(time);
        RelaunchWith("remote-config.json",
                     fmt::format(R"({{"timetoshowpopupmission": {0}, "timeToShowCommercial": {0},
                                     "timeToShowCommercialNext": {0}}})",
                                 time));
        Play(R"(enter-city
                offer Rada
                tap "GIVE UP"
                tap AdClose
                wait 20
                gone "GIVE UP" 0
                expect mission == None 0)");
        // These are the values held before the fetch.
        EXPECT_EQ(PlayerPreb::TimeToShowPopUpMission(), 60);
        EXPECT_EQ(PlayerPreb::TimeShowInterCity(), 120);
        EXPECT_EQ(PlayerPreb::TimeShowInterCityNext(), 60);
    }
}

TEST_F(AnalyticsInGame, AMissionOfferIntervalBelowItsFloorLeavesTheFloorToDrive) {
    // Read from the tuning table, so the cases follow when the floor is changed there.
    const int floor = Resources::Table("tuning/city")["leastSecondsBetweenMissionOffers"].Int();
    Play("skip-intro");
    const struct {
        std::string remote; ///< Empty: no remote file, and the time stored below the floor.
        int reads;
    } cases[] = {
        {"0.5", 60}, {"1", floor}, {R"("1")", floor}, {std::to_string(floor - 1), floor},
        {"", floor},
    };
    // The case of 0.5 leaves the setting at 60 and must come first, before the others store a
    // lower value.
    for (const auto& [remote, reads] : cases) {
        SCOPED_TRACE(remote);
        if (remote.empty()) {
            Play("pref TIME_TO_SHOW_POPUP_MISSON 1");
            // The game has to be closed and the remote file removed before the launch, or a fetch
            // would replace the time just stored.
            game.Quit();
            std::filesystem::remove(game.options().dataDir / "remote-config.json");
            game.Relaunch();
        } else {
            RelaunchWith("remote-config.json",
                         fmt::format(R"({{"timetoshowpopupmission": {}}})", remote));
        }
        // Free driving after giving up, and the next offer on time.
        Play(fmt::format(R"(enter-city
                            offer Rada
                            tap "GIVE UP"
                            tap-if AdClose 2
                            wait {}
                            gone "GIVE UP" 0
                            expect mission == None 0)",
                         floor - 1.5));
        // The script has waited 1.5 seconds less than the floor, so the next offer is due shortly.
        // With 60 seconds in force it is not expected yet.
        if (reads == floor)
            Play("see \"GIVE UP\" 3");
        EXPECT_EQ(PlayerPreb::TimeToShowPopUpMission(), reads);
    }
}

TEST_F(AnalyticsInGame, TheVersionLabelOpensTheDebugPanelAndSilencesEvents) {
    // Repeated taps on the version label switch debug mode on, which brings up the AdsDebug
    // button. The rest tries the panel's own buttons, including a full-screen MREC that has to be
    // closed again.
    Play(R"(skip-intro
            enter-city
            tap "Pause"
            tap "SETTINGS"
            mash "Version" 10
            tap "AdsDebug"
            fits
            see "FPS: 6"
            tap "HideHud"
            tap "FULL MREC"
            see "MrecAd"
            see "seconds remaining"
            tap "AdClose"
            gone "MrecAd"
            tap "AdsDebug"
            tap "RESET CONSENT"
            see "Ooop")");
    // The city was entered before debug mode, so its event was sent. The consent reset came
    // afterwards and its event was held back.
    EXPECT_EQ(Logged("x_screen_main_city").size(), 1u);
    EXPECT_TRUE(Logged("ump_reset").empty());
    EXPECT_EQ(The<HideUIListener>().gameObject().Get<CanvasGroup>().alpha, 0);
}

} // namespace
