/*
 * Drives the test car with fixed inputs through corners, drifts, jumps and walls, and checks its
 * speed, position, slip angle, uprightness and recorded hits. Each run begins in a fresh world
 * with a newly spawned car, so scenery, changed tunables and a velocity of its own must be set
 * after the restart, not before. The car starts out facing +Z, which puts its right at -x. Speeds
 * are in km/h, but rigid body velocities are in metres per second.
 */
#include "platform/vehicle/DrivingTest.h"
#include "platform/vehicle/WheelCollider.h"

namespace {

constexpr DrivingInput kFullThrottle{.throttle = 1};
constexpr float kFastestWithNitro = 275; ///< km/h: the best car, fully upgraded.

class HandlingTest : public DrivingTest {
protected:
    // Counts from the car's present speed. If the speed is never reached, the result is the 30
    // second limit, so a failed run shows up as a slow one instead of hanging.
    double SecondsTo(float kmh, DrivingInput input = kFullThrottle) {
        return HoldUntil(input, [&] { return car->Speed() >= kmh; });
    }

    /// Metres gained along +Z before the car has turned a right angle at about 60 km/h.
    float TurnRight(DrivingInput input) {
        // The turn ends when the course, not the nose, has no +Z part left; the car must stay
        // level in every frame until then.
        HoldUntil(input, [&] {
            EXPECT_GT(Uprightness(), 0.99f);
            return car->rigidBody().Velocity().z <= 0;
        });
        EXPECT_LT(Position().x, 0);
        return Position().z;
    }

    // The length is measured along the slope: 12 m at 15 degrees rises 3.1 m over 11.6 m of
    // ground. The ramp reaches 6 m to either side of x = 0.
    void AddRamp(float z, float degrees, float length) {
        const float slope = glm::radians(degrees);
        AddSheet({-6, 0, z}, Vec3(0, std::sin(slope), std::cos(slope)) * length, {12, 0, 0}, 4);
    }
};

TEST_F(HandlingTest, TheFirstCarReaches100InAboutSixSecondsAndHoldsItsTopSpeed) {
    const double seconds = SecondsTo(100);
    EXPECT_NEAR(seconds, 6, 0.5);
    Hold(kFullThrottle, 8);
    EXPECT_NEAR(car->Speed(), car->maxSpeed, 0.2f);
    EXPECT_EQ(car->CurrentGear(), 4);
    EXPECT_NEAR(Position().x, 0, 0.1f);
    EXPECT_NEAR(Position().y, 0, 0.05f);
}

TEST_F(HandlingTest, TakesACityCornerAt60OnFourWheels) {
    Restart(60);
    // The restart only ever raises the top speed, so it is lowered here to let full throttle hold
    // 60 through the corner.
    car->maxSpeed = 60;
    EXPECT_LT(TurnRight({.throttle = 1, .steer = 1}), 20);
    EXPECT_GT(car->Speed(), 57);
    EXPECT_FALSE(car->IsDrifting());
    for (const auto& wheel : car->wheels) {
        EXPECT_TRUE(wheel->contact.grounded);
        EXPECT_LT(wheel->contact.slip, 0.1f);
    }
}

TEST_F(HandlingTest, AtSpeedATapOnlyNudgesItAndAHeldButtonSlowsItForTheCorner) {
    Restart(140);
    // Tap and straight run make one second, some 39 m at 140 km/h, in which the car may shift only
    // 0.8 to 2.8 m to the right.
    Hold({.throttle = 1, .steer = 1}, 0.2);
    Hold(kFullThrottle, 0.8);
    EXPECT_GT(car->Speed(), 139);
    EXPECT_NEAR(Position().x, -1.8f, 1);

    Restart(140);
    EXPECT_LT(TurnRight({.throttle = 1, .steer = 1}), 65);
    EXPECT_NEAR(car->Speed(), 85, 12);
}

TEST_F(HandlingTest, NoSteeringSpinsOrRollsItAtAnySpeed) {
    for (const float kmh : {40.0f, 120.0f, kFastestWithNitro}) {
        for (const float handbrake : {0.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << kmh << " km/h, handbrake " << handbrake);
            Restart(kmh);
            // Swings the wheel from side to side every 0.8 s, so that each turn starts from the
            // slide the last one left.
            for (const float steer : {1.0f, -1.0f, 1.0f, -1.0f}) {
                Hold({.throttle = 1, .steer = steer, .handbrake = handbrake}, 0.8);
                EXPECT_LT(std::abs(SlipAngle()), handbrake > 0 ? 50 : 12);
                EXPECT_GT(Uprightness(), 0.99f);
            }
        }
    }
}

TEST_F(HandlingTest, ATapOfTheHandbrakeStartsADriftThatSteeringHoldsAndEnds) {
    Restart(80);
    Hold({.throttle = 1, .steer = 1, .handbrake = 1}, 0.3);
    // Steering alone must now keep the slide going: about 35 degrees at full lock, about half that
    // at half lock, and none once the wheel is straight.
    Hold({.throttle = 1, .steer = 1}, 2);
    EXPECT_TRUE(car->IsDrifting());
    EXPECT_NEAR(SlipAngle(), 35, 8);
    EXPECT_GT(car->Speed(), 70);
    EXPECT_GT(car->wheels[3]->contact.slip, 0.8f);

    Hold({.throttle = 1, .steer = 0.5f}, 1.2);
    EXPECT_NEAR(SlipAngle(), 18, 6);

    Hold(kFullThrottle, 1);
    EXPECT_FALSE(car->IsDrifting());
    EXPECT_NEAR(SlipAngle(), 0, 2);
}

TEST_F(HandlingTest, OneLevelOfEachUpgradeIsMeasurablyBetter) {
    struct Case {
        const char* name;
        float VehicleController::*tunable;
        float step;
        float startSpeed;
        // Lower is better, so the cases where more is better, speed and nitro time, return negated
        // values.
        std::function<double()> cost;
    };
    const DrivingInput hardRight{.throttle = 1, .steer = 1};
    // The lambdas look up the car when they run, so they measure whichever car the latest restart
    // spawned. The comma operator runs the hold first and then yields the reading.
    const Case cases[] = {
        {"speed", &VehicleController::maxSpeed, 1.25f, 125,
         [&] { return Hold(kFullThrottle, 1), -car->Speed(); }},
        {"acceleration", &VehicleController::maxEngineTorque, 10, 0,
         [&] { return SecondsTo(100); }},
        {"stability", &VehicleController::stabilityStrength, 0.05f, 60,
         [&] { return TurnRight(hardRight); }},
        {"traction", &VehicleController::tractionStrength, 0.05f, 60,
         [&] { return Hold(hardRight, 1.5), SlipAngle(); }},
        {"nitro", &VehicleController::nitroUseTime, 1.0f / 6, 0,
         [&] { return -HoldUntil({.throttle = 1, .boost = 1}, [&] { return car->nitro < 1; }); }},
    };
    for (const Case& upgrade : cases) {
        Restart(upgrade.startSpeed);
        const double before = upgrade.cost();
        // A second restart gives both runs the same start, and the step goes in afterwards because
        // it must land on the new car.
        Restart(upgrade.startSpeed);
        (*car).*upgrade.tunable += upgrade.step;
        // Asks for a gain of at least 0.8 %. The absolute value makes this work for negated costs
        // too: -125 must fall below -126, and 6 below 5.952.
        EXPECT_LT(upgrade.cost(), before - std::abs(before) * 0.008) << upgrade.name;
    }
}

TEST_F(HandlingTest, JumpsEndOnTheWheelsWithoutCountingAsCrashes) {
    struct Case {
        float kmh, rampDegrees, yaw;
    };
    for (const Case jump :
         {Case{60, 15, 0}, {100, 25, 0}, {120, 20, 12}, {200, 15, -8}, {270, 12, 0}}) {
        SCOPED_TRACE(testing::Message() << jump.kmh << " km/h up " << jump.rampDegrees);
        Restart(jump.kmh, {}, {0, jump.yaw, 0});
        AddRamp(10, jump.rampDegrees, 12);
        // The ramps start at z = 10 and end before z = 22, so by 24 the middle of the car is past
        // the lip and it should be in the air.
        HoldUntil(kFullThrottle, [&] { return Position().z > 24; });
        EXPECT_FALSE(car->IsGrounded());
        EXPECT_GT(car->Speed(), jump.kmh * 0.8f);

        HoldUntil(kFullThrottle, [&] { return car->IsGrounded(); });
        EXPECT_GT(Uprightness(), 0.95f);
        Hold(kFullThrottle, 1);
        EXPECT_NEAR(Position().y, 0, 0.1f);
        EXPECT_GT(car->ForwardSpeed(), jump.kmh * 0.75f);
        EXPECT_TRUE(touches->hits.empty());
    }
}

TEST_F(HandlingTest, RightsItselfFromItsRoofOrItsSide) {
    for (const float roll : {180.0f, 95.0f}) {
        Restart(0, {0, 1.5f, 0}, {0, 0, roll});
        Hold({}, 3);
        EXPECT_GT(Uprightness(), 0.99f) << roll;
    }
}

TEST_F(HandlingTest, HoldsItsLineAcrossABankAndOverKerbs) {
    Restart(90, {0, 20, 0}, {0, 0, 35});
    // Lays the bank along the car's own rolled sideways axis, so it needs the car in place first.
    // It runs from 10 m behind to 190 m ahead.
    AddSheet(Position() - car->transform().Right() * 5.0f - kForward * 10.0f, kForward * 200.0f,
             car->transform().Right() * 10.0f, 20);
    Hold(kFullThrottle, 3);
    // Sliding down a 35 degree bank costs height: 0.3 m is lost after about half a metre of slip.
    EXPECT_NEAR(Position().y, 20, 0.3f);

    Restart(120);
    // The block is centred on the ground, so only 0.15 m of its 0.3 m stands out, from z = 22.5 to
    // 37.5. Waiting for z = 60 covers both the climb and the drop.
    AddBlock({0, 0, 30}, {20, 0.3f, 15});
    HoldUntil(kFullThrottle, [&] {
        EXPECT_LT(Position().y, 0.3f);
        return Position().z > 60;
    });
    EXPECT_GT(car->Speed(), 119);
    EXPECT_TRUE(touches->hits.empty());
}

TEST_F(HandlingTest, NeverPassesThroughAThinWallOrFloor) {
    for (const float yaw : {0.0f, 30.0f, 60.0f}) {
        // At 375 km/h the car covers about 104 m in a second, or 1.7 m in a sixtieth of one, so a
        // check of its place at each step could miss a thin sheet.
        Restart(kFastestWithNitro + 100, {}, {0, yaw, 0});
        AddSheet({-100, 0, 20.3f}, {400, 0, 0}, {0, 30, 0}, 50);
        Hold({.throttle = 1, .boost = 1}, 1.5);
        EXPECT_LT(Position().z, 20) << yaw;
        EXPECT_FALSE(touches->hits.empty());
    }
    for (const float roll : {0.0f, 90.0f, 180.0f}) {
        Restart(0, {0, 26, 0}, {0, 0, roll});
        AddSheet({-50, 20, -50}, {0, 0, 100}, {100, 0, 0});
        // Replaces the velocity set by the restart with a fall of 80 m/s onto the sheet 6 m below.
        // The plain lies 20 m further down, so falling through would show clearly in the height.
        car->rigidBody().SetVelocity({0, -80, 0});
        Hold({}, 1.5);
        EXPECT_GT(Position().y, 19.7f) << roll;
    }
}

TEST_F(HandlingTest, SlidesAlongAWallThatItScrapes) {
    struct Case {
        float degrees, speedKept;
    };
    for (const Case scrape : {Case{8, 0.95f}, {20, 0.85f}, {40, 0.6f}}) {
        Restart(100, {}, {0, scrape.degrees, 0});
        // Keeps full throttle from making up for the scrape by going beyond 100.
        car->maxSpeed = 100;
        AddSheet({4, 0, -10}, {0, 0, 200}, {0, 4, 0}, 50);
        HoldUntil(kFullThrottle, [&] { return !touches->hits.empty(); });
        // Steers left, towards the wall at x = 4, so the car is pressed against it for the whole
        // second.
        Hold({.throttle = 1, .steer = -0.5f}, 1);
        EXPECT_GT(car->rigidBody().Velocity().z * 3.6f, 100 * scrape.speedKept) << scrape.degrees;
        EXPECT_GT(Uprightness(), 0.98f);
    }
}

TEST_F(HandlingTest, SteersOffAWallOrAPostThatItHasStoppedAgainst) {
    for (const float width : {40.0f, 0.6f}) {
        Restart();
        // Centred on the car's path, 4 m ahead: 40 m wide it is a wall, 0.6 m wide a post.
        AddSheet({-width / 2, 0, 4}, {width, 0, 0}, {0, 4, 0}, 1);
        Hold(kFullThrottle, 2);
        EXPECT_LT(car->Speed(), 2);
        const auto isAway = [&] { return car->Speed() > 20; };
        // The throttle stays down, so the car has to work its way off to the right without
        // reversing.
        EXPECT_LT(HoldUntil({.throttle = 1, .steer = 1}, isAway), 2.5) << width;
        EXPECT_LT(Position().x, 0);
    }
}

} // namespace
