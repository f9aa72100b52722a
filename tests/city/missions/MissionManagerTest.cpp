/*
 * Checks the course of a mission from the saved level through the start countdown to its win or
 * loss. Open loads the city with a mission chosen and leaves it in the countdown, and
 * StartWithClock then sets the time and waits until the car is released. The tests go on to let
 * the clock run out or move the car from stop to stop, and read the outcome from the screens and
 * the analytics log.
 */
#include "city/missions/LevelManager.h"
#include "city/missions/MissionBankManager.h"
#include "city/missions/UIRadaMission.h"
#include "data/design/GameDataManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"
#include "screens/hud/UISpeedDetail.h"
#include "screens/results/UILose.h"
#include "screens/results/UIWinTalk.h"
#include "support/CityTest.h"

class MissionManagerTest : public CityTest {
protected:
    /// Stops during the start countdown.
    void Open(MissionType kind, int savedLevel = 0) {
        // The level and the mission must be set before the city loads, because the load picks them
        // up.
        player().SetMissionLevel(kind, savedLevel);
        screens().currentMission = kind;
        LoadCity();
    }

    void StartWithClock(int seconds) {
        // Set while the countdown still holds the clock, so the mission starts with exactly this
        // time.
        city().CurrentMission()->time = seconds;
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_TRUE(game.WaitUntil(5, [] { return car().IsControllable(); }));
    }
};

TEST_F(MissionManagerTest, PlaysTheSavedLevelOrStartsOver) {
    using enum MissionType;
    const GameLevelData& levels = GameDataManager::Instance->gameLevelData;
    const auto taxis = static_cast<int>(levels.shipperLevel.size());
    const auto trials = static_cast<int>(levels.radaLevel.size());
    const auto ramps = static_cast<int>(levels.megaRampLevel.size());
    // A saved level equal to the number of levels is one past the last and starts over at 0, as
    // does -4; the last level itself is kept.
    const struct {
        MissionType kind;
        int saved, played;
        const char* event;
    } cases[] = {{Shipper, taxis, 0, "x_level_ship_start"},
                 {Rada, trials - 1, trials - 1, "x_level_rada_start"},
                 {ZigZag, -4, 0, "x_level_zigzac_start"},
                 {MegaRamp, ramps - 1, ramps - 1, "x_level_megaramp_start"},
                 {MegaRamp, ramps, 0, "x_level_megaramp_start"}};
    PlayerPreb::SetPlayerSession(8);
    for (const auto& level : cases) {
        SCOPED_TRACE(level.event);
        Open(level.kind, level.saved);
        EXPECT_EQ(player().GetMissionLevel(level.kind), level.played);
        // The newest entry is read, because the ramp event is sent in two of the rounds.
        EXPECT_EQ(Logged(level.event).back()["level"].String(), std::to_string(level.played));
        const Vec3 start = city().CurrentMission()->levelManager->startPos->Position();
        EXPECT_LT(glm::distance(car().transform().Position(), start), 1);
        EXPECT_FALSE(car().IsControllable());
    }
    // Counting starts at 8 with the taxi, so the trial that follows is reported as 9. The counter
    // then stops at 10, and the three later starts report nothing.
    EXPECT_EQ(Logged("x_play_start_count_9").at(0)["mission"].String(), "rada_mission");
    EXPECT_TRUE(Logged("x_play_start_count_10").empty());
    EXPECT_EQ(PlayerPreb::PlayerSession(), 10);
}

TEST_F(MissionManagerTest, TheClockWaitsForAPauseAndLosesASecondAfterZero) {
    Open(MissionType::Shipper);
    StartWithClock(61);
    // Two seconds apart, these readings cross the minute.
    Play("see \"00:01:01\" 0.5\nsee \"00:00:59\" 2.1");

    Open(MissionType::Shipper);
    StartWithClock(1);
    Time::SetScale(0);
    // Three seconds of pause must take nothing off the clock.
    game.Wait(3);
    Time::SetScale(1);
    // The clock reaches zero after one second, but the mission is lost one second later: not yet
    // at 1.9, but at 2.1.
    game.Wait(1.9);
    EXPECT_EQ(hud().txtTime->text(), "00:00:00");
    EXPECT_FALSE(IsOn(screens().uiLose));
    game.Wait(0.2);
    EXPECT_EQ(Logged("x_level_ship_fail").at(0)["reason"].String(), "time_out");
}

TEST_F(MissionManagerTest, ThePoliceChaseOnlyWhileTheClockRunsAndOutlastingItWins) {
    Open(MissionType::RopeBank);
    const auto chasing = [] {
        return std::ranges::count_if(city().missionBankManager->carAiList,
                                     [](const auto& police) { return police->IsEngineRunning(); });
    };
    // The police cars are already there during the countdown, with their engines off.
    EXPECT_EQ(chasing(), 0);
    StartWithClock(1);
    EXPECT_EQ(chasing(), std::ssize(city().missionBankManager->levelManager->spawnAICar));
    game.Wait(2.1);
    EXPECT_EQ(chasing(), 0);
    // The same end of the clock that loses a taxi ride wins the chase.
    EXPECT_TRUE(IsOn(screens().uiWin));
}

TEST_F(MissionManagerTest, CheckpointsComeOneByOneAndAddUpTheirSpeeds) {
    Play("mission Rada 0");
    LevelManager& level = *city().missionCheckPointManager->levelManager;
    const size_t checkpoints = level.shipPos.size();
    // The test reads the second checkpoint below, so the level needs at least two.
    ASSERT_GT(checkpoints, 1u);
    const auto passNextStop = [&] {
        // Asked for afresh on each call, since passing a stop moves it on to the next.
        const Transform& stop = level.NextStop();
        EXPECT_TRUE(stop.gameObject().IsActiveSelf());
        hud().uISpeedDetail->speed = 87.6f;
        car().transform().SetPose(stop.Position(), stop.Rotation());
        // The car is set down at rest, so it stays on the stop while the frames run and does not
        // roll on to another.
        car().rigidBody().SetVelocity(Vec3(0));
        game.RunFrames(3);
    };

    // Keeps hold of the first checkpoint, to see it switched off after it has been passed.
    const Ref<Transform> first = level.shipPos[0];
    EXPECT_FALSE(IsOn(level.shipPos[1]));
    passNextStop();
    EXPECT_FALSE(IsOn(first));
    EXPECT_EQ(hud().uiRadaMission->txtPlus->text(), "+88KM");
    game.Wait(2.1);
    // The gain is shown on its own first and reaches the total about two seconds later.
    EXPECT_EQ(hud().uiRadaMission->txtScore->text(), "88KM");

    for (size_t passed = 1; passed < checkpoints; ++passed)
        passNextStop();
    // The sum is kept unrounded: two checkpoints make 175.2, not twice the 88 that is shown.
    EXPECT_FLOAT_EQ(hud().uiRadaMission->score, 87.6f * static_cast<float>(checkpoints));
    EXPECT_FALSE(IsOn(screens().uiWin));
    // One more stop follows the last checkpoint, and reaching it wins the mission.
    passNextStop();
    EXPECT_TRUE(IsOn(screens().uiWin));
}
