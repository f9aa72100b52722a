/*
 * Plays the three cutscenes, at first launch, at the docks and before the first police chase, and
 * checks what they hold back and what they give back. A saved flag decides whether a scene plays,
 * so the tests set it to 0 before they trigger one. During the scene they compare the live camera
 * with the one expected, and after the card is closed ExpectPlayResumed checks that normal driving
 * is back.
 */
#include "city/GameManager.h"
#include "city/Player.h"
#include "city/car/CarHP.h"
#include "city/missions/MissionBankManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/timeline/CameraBrain.h"
#include "platform/timeline/VirtualCamera.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "screens/hud/UIGamePlayManager.h"
#include "support/GameTest.h"

namespace {

class CutSceneTest : public GameTest {
protected:
    void SetUp() override { Play("skip-intro"); }

    UIGamePlayManager& Hud() { return *UIGamePlayManager::Instance; }
    GameObject* View() { return &The<CameraBrain>().Live()->gameObject(); }
    Vec3 CarPosition() { return Player::Vehicle()->transform().Position(); }

    void ExpectPlayResumed() {
        // The checks here allow no time to wait, so callers must first wait until the closing fade
        // is over.
        EXPECT_EQ(View(), &The<ChaseCamera>().gameObject());
        Play("gone Dialogue 0\ngone Letterbox 0\nsee Driving 0");
    }

    void RushIntoTheDocks() {
        Play("pref first_time_dock 0\nteleport 456 0.2 0 90");
        // The car arrives at speed, so the scene has to stop it and not merely ignore the pedals.
        Player::Vehicle()->rigidBody().SetVelocity({50, 0, 0});
        Play("see Letterbox 1");
    }
};

TEST_F(CutSceneTest, TheFirstLaunchOpensWithTheSponsorAndTheNextDoesNot) {
    Play("pref FirstTimeOpen 0\nsee Letterbox\nsee DESSANE 9\nfits");
    EXPECT_EQ(View(), Hud().vitrualCamera.Get());
    // The timer for mission offers must not run behind the card; it starts when play resumes.
    EXPECT_FALSE(Hud().missionShowCall.IsRunning());

    Play("tap Continue\nwait 2.5");
    ExpectPlayResumed();
    EXPECT_TRUE(Hud().missionShowCall.IsRunning());
    Play("hold throttle 1\nexpect speed > 10 0");

    // The flag is not set again, so this launch must go straight to driving.
    Play("relaunch\nsee Pause\nwait 2");
    ExpectPlayResumed();
}

TEST_F(CutSceneTest, TheDockParksTheCarAndItsCardAnswersOneTap) {
    Play("enter-city");
    RushIntoTheDocks();
    const Vec3 parked = CarPosition();
    Play("hold throttle+nitro 3\nsee OKANDRA 6\nfits");
    // Three seconds of throttle and nitro may move the parked car by no more than a small
    // settling.
    EXPECT_LT(glm::distance(CarPosition(), parked), 1.5f);
    EXPECT_EQ(View(), Hud().dockCam.Get());

    // A second fade would restart the offer timer, and darken the game after it has resumed.
    Play("tap-at 0.1 0.9\nwait 1.5\ntap-at 0.5 0.1\nwait 1");
    ExpectPlayResumed();
    // Stopped by hand, so that a second fade still under way would give itself away by starting
    // the timer again.
    Hud().StopCountDownShowCall();
    game.Wait(2);
    EXPECT_FALSE(Hud().missionShowCall.IsRunning());
}

TEST_F(CutSceneTest, InAChaseTheDockCostsNeitherTimeNorHitPoints) {
    Play("pref first_time_dock 0\nmission RopeBank 0");
    const auto chaser = The<MissionBankManager>().carAiList.at(0);
    RushIntoTheDocks();
    // The clock and the hit points are noted once the scene has begun, as the time before it does
    // count.
    const std::string clock = Hud().txtTime->text();
    const int hp = Player::Vehicle()->gameObject().Get<CarHP>().hp;
    // The police car starts 12 units behind the player and is pushed towards it, so it would ram
    // the parked car if the scene did not hold it off.
    chaser->transform().SetPosition(CarPosition() + Vec3(-12, 0, 0));
    chaser->rigidBody().SetVelocity({30, 0, 0});

    Play("see OKANDRA 9\nwait 5");
    EXPECT_EQ(Hud().txtTime->text(), clock);
    EXPECT_EQ(Player::Vehicle()->gameObject().Get<CarHP>().hp, hp);
    EXPECT_LT(Player::Vehicle()->Speed(), 1);

    // The chase goes on where it stopped, without a second start countdown.
    Play("tap Continue\nwait 3.5\ngone \"Start countdown\" 0");
    ExpectPlayResumed();
    EXPECT_NE(Hud().txtTime->text(), clock);
    EXPECT_TRUE(chaser->IsEngineRunning());
    // Unlike in the free city, no offer timer starts after the scene, because a mission is
    // running.
    EXPECT_FALSE(Hud().missionShowCall.IsRunning());
}

TEST_F(CutSceneTest, TheFirstChaseCountsDownOnlyAfterThePoliceCard) {
    Play(R"(pref first_time_wanted 0
            enter-city
            offer RopeBank
            tap ACCEPT
            see TAMSARIN
            fits
            gone "Start countdown" 0
            expect pref.first_time_wanted == 1 0)");
    EXPECT_EQ(View(), Hud().policeCam.Get());
    // This handle turns empty when its object is destroyed, which the check after the card relies
    // on.
    const Ref<GameObject> squad = The<GameManager>().policeCutsceneInstance;
    EXPECT_LT(glm::distance(squad->Require("chief").transform().Position(), CarPosition()), 12);

    Play("tap Continue\nsee \"Start countdown\" 3\nwait 1");
    ExpectPlayResumed();
    EXPECT_FALSE(squad);
    // The start countdown still holds the car; the wait of 5 seconds below outlasts it.
    EXPECT_FALSE(Player::Vehicle()->IsControllable());

    const Transform& chaser = The<MissionBankManager>().carAiList.at(0)->transform();
    const Vec3 start = chaser.Position();
    game.Wait(5);
    EXPECT_TRUE(Player::Vehicle()->IsControllable());
    EXPECT_GT(glm::distance(chaser.Position(), start), 2);
}

} // namespace
