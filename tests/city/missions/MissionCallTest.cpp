/*
 * Checks the offer of a mission: when it appears, how it slows the game, how it ends and how its
 * text is laid out. An offer is opened by name from a script or by the timer of the HUD, and it
 * ends by being accepted, given up or cut off with its scene. The tests wait past the countdown
 * after each ending, since one left running would accept a mission late.
 */
#include "city/missions/MissionCall.h"

#include "city/GameManager.h"
#include "data/PlayerPreb.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/text/TextLayout.h"
#include "screens/hud/UIGamePlayManager.h"
#include "support/GameTest.h"

#include <set>

namespace {

class MissionCallTest : public GameTest {
protected:
    void SetUp() override {
        Play("skip-intro\nenter-city");
        // Shorter than the least time allowed, so the timer runs for Floor() seconds in these
        // tests.
        PlayerPreb::SetTimeToShowPopUpMission(1);
    }

    /// The least time between offers, which a shorter setting reads as.
    static int Floor() {
        return Resources::Table("tuning/city")["leastSecondsBetweenMissionOffers"].Int();
    }

    MissionCall& Offer() { return The<MissionCall>(); }
    bool IsOffered() { return Offer().bg->IsActiveSelf(); }

    void ExpectOfferAfter(double seconds) {
        // Looks half a second before and half a second after the due time, so small delays do not
        // matter.
        game.Wait(seconds - 0.5);
        EXPECT_FALSE(IsOffered());
        game.Wait(1);
        EXPECT_TRUE(IsOffered());
    }
};

TEST_F(MissionCallTest, LeftAloneItSlowsTheGameAndAcceptsItself) {
    Play("offer Shipper\nwait 3\nsee \"TAXI CHALLENGE\" 0\nfits");
    EXPECT_EQ(Offer().txtTime->text(), "3");
    // After three seconds half of the ring is left. The mission is still None after 5.3 seconds of
    // waiting and accepted after 5.7, so the countdown runs on real time although the game runs at
    // 0.3.
    EXPECT_NEAR(Offer().imgTime->fillAmount, 0.5f, 0.02f);
    Play(R"(wait 2.3
            expect timeScale == 0.3 0
            expect mission == None 0
            wait 0.4
            expect mission == Shipper 0
            expect timeScale == 1 0
            enter-city)");
}

TEST_F(MissionCallTest, TheTimerCountsOnlyWithTheHudUpAndRunsOnceHoweverOftenItIsStarted) {
    UIGamePlayManager& hud = The<UIGamePlayManager>();
    hud.StartCountDownShowCall();
    // A second start must not leave two timers running.
    hud.StartCountDownShowCall();
    hud.OffGameUI();
    // These 3.5 seconds pass with the HUD down and must not shorten the wait that follows.
    game.Wait(3.5);
    hud.OnGameUI();
    ExpectOfferAfter(Floor() - 0.5);
    EXPECT_NE(Offer().missionType, MissionType::ZigZag);
}

TEST_F(MissionCallTest, GivingUpEndsEveryCountdownAndWaitsTheWholeIntervalAgain) {
    // The second offer replaces the first while its countdown is running, and giving up must end
    // both.
    Play(R"(offer Rada
            wait 1
            offer ZigZag
            see "ZIGZAG CHALLENGE"
            tap "GIVE UP"
            tap AdClose
            expect timeScale == 1 1)");
    ExpectOfferAfter(Floor() - 0.5); // Half a second passed before the ad opened.
    // Had either countdown survived, it would have accepted its mission during this long wait.
    Play("expect mission == None 0");
}

TEST_F(MissionCallTest, AWreckCanNeitherAcceptNorBeOffered) {
    Play("offer Rada");
    The<GameManager>().isCarBreak = true;
    // Neither the tap nor the end of the countdown may start the mission. The offer stays open in
    // slow motion until it is given up, and the next one is refused.
    Play(R"(tap "ACCEPT"
            wait 6
            expect mission == None 0
            expect timeScale == 0.3 0
            tap "GIVE UP"
            offer Rada)");
    EXPECT_FALSE(IsOffered());
    EXPECT_FALSE(The<UIGamePlayManager>().missionShowCall.IsRunning());
}

TEST_F(MissionCallTest, TheEndOfTheSceneEndsTheSlowMotion) {
    // The scene changes in the middle of the countdown, and the wait outlasts what was left of it.
    Play(R"(offer Rada
            wait 1
            load Garage
            wait 6
            expect scene == Garage 0
            expect timeScale == 1 0
            expect mission == None 0)");
}

TEST_F(MissionCallTest, TheGreetingTheHintAndTheChallengeEachGetALine) {
    const Text& text = *Offer().txtChallenge;
    // The text is laid out again in the box it has on screen, so the line breaks are the ones the
    // player sees.
    const Vec2 box = text.gameObject().Get<RectTransform>().sizeDelta;
    for (const std::string kind : {"RopeBank", "Shipper", "Rada", "MegaRamp", "ZigZag"}) {
        Play("offer " + kind);
        std::map<bool, std::set<float>> baselines; // Of the white words, and of the yellow ones.
        for (const TextLayout::Piece& piece : TextLayout(text.text(), text.style, box).pieces) {
            // Pieces on one line share an offset, so the size of a set is its number of lines: two
            // white and one yellow.
            baselines[piece.colored].insert(piece.placement.offset.y);
            ASSERT_EQ(piece.size, text.style.size) << kind << " was shrunk";
        }
        EXPECT_EQ(baselines[false].size(), 2u) << kind;
        EXPECT_EQ(baselines[true].size(), 1u) << kind;
    }
}

} // namespace
