/*
 * Checks the score titles that pop up for obstacles, jumps and nitro. Each running title holds one
 * of a row of places, takes the first free one and gives it back when it ends.
 */
#include "city/score/ScoreTitleChild.h"
#include "city/score/UIScoreTitle.h"
#include "support/CityTest.h"

class ScoreTitleTest : public CityTest {
protected:
    static UIScoreTitle& titles() { return *hud().uIScoreTitle; }

    /// Lifts the car, which then falls for about a second.
    void Throw(float kmh) {
        car().transform().SetPosition(car().transform().Position() + kUp * 5.0f);
        car().rigidBody().SetVelocity(car().transform().Forward() * kmh / 3.6f);
    }
};

TEST_F(ScoreTitleTest, ObstaclesInARowShareATitleThatOutlivesAPause) {
    // Each hit comes before the last title has run out, so the count climbs in the same title.
    for (const std::string count : {"1", "2", "3"}) {
        Hit("Obstacle", 0);
        Play("wait 0.7\nsee \"DESTROY OBSTACLE X" + count + "\" 0");
    }
    Play("gone \"DESTROY OBSTACLE\" 0.7");
    Hit("Obstacle", 0);
    Play("see \"DESTROY OBSTACLE X1\" 1\ntap \"Pause\"\nwait 2\nenter-city");
    Play("gone \"DESTROY OBSTACLE\" 1");
    EXPECT_FALSE(titles().scoreChildPos[0]->isUse);
}

TEST_F(ScoreTitleTest, AJumpTakesTheNextFreePlaceAndCountsForTheDay) {
    Service<DrivingControls>().onScreen.nitro = true;
    game.Wait(0.2);
    Throw(40);
    Play("see \"AIR TIME: 0.5\" 1\nsee \"NITRO POWER: \" 0");
    // Nitro already holds place 0, which pushes the air time to place 1.
    EXPECT_EQ(titles().scoreNitroTime->index, 0);
    EXPECT_EQ(titles().scoreAirTime->index, 1);

    Play("gone \"AIR TIME\" 1.5");
    EXPECT_NEAR(PlayerPreb::GetDailyGoal(GoalType::AirTime), 1, 0.15f);
    EXPECT_NEAR(PlayerPreb::GetDailyAchievement(AchievementType::AirTime), 1, 0.15f);
}

TEST_F(ScoreTitleTest, NoneStartsForASlowDropOrAWreck) {
    // 5 km/h is 1.4 metres a second: the car is in the air, but too slow for a title.
    Throw(5);
    game.Wait(0.4);
    EXPECT_FALSE(car().IsGrounded());
    EXPECT_FALSE(titles().isAirTime);

    CrashTo(0);
    // The same throw that earned a title above, now with a wrecked car.
    Throw(40);
    game.Wait(0.4);
    EXPECT_FALSE(titles().isAirTime);
}
