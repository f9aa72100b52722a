/*
 * Drives one car through braking, parking, nitro, shoves, damage and steering, and checks the
 * speed, height or flag that results. `Restart` puts the car back in motion, then `Hold` keeps an
 * input pressed for some seconds and `HoldUntil` until a condition is met. Steps within a test
 * build on each other, so the state one leaves is the start of the next.
 */
#include "platform/scene/Input.h"
#include "platform/vehicle/DrivingTest.h"
#include "platform/vehicle/WheelCollider.h"

namespace {

using VehicleControllerTest = DrivingTest;

TEST_F(VehicleControllerTest, ALightBrakeSlowsGentlyAndNeverReverses) {
    Restart(40);
    Hold({.brake = 0.1f}, 1);
    EXPECT_NEAR(car->Speed(), 33, 3);
    // The first second takes about 7 off the speed, from 40 to 33. At that rate the car would
    // stand after some six seconds, so eight more are ample, and the rest shows that it then stays
    // in neutral.
    Hold({.brake = 0.1f}, 8);
    EXPECT_EQ(car->Speed(), 0);
    EXPECT_FALSE(car->IsReversing());
    EXPECT_TRUE(car->IsNeutral());
}

TEST_F(VehicleControllerTest, AFirmBrakeStopsAndThenReverses) {
    Restart(100);
    HoldUntil({.brake = 1}, [&] { return car->IsReversing(); });
    EXPECT_LT(Position().z, 26);
    // `ForwardSpeed` has a sign, negative when going backwards, so this asks for more than 25 in
    // reverse.
    Hold({.brake = 1}, 2);
    EXPECT_LT(car->ForwardSpeed(), -25);

    // Once in reverse, a light touch of the pedal must keep it there, although the same touch from
    // forward speed ends in neutral.
    Hold({.brake = 0.1f}, 1);
    EXPECT_TRUE(car->IsReversing());
    EXPECT_GT(car->ForwardSpeed(), -35);
    Hold({.throttle = 1}, 2);
    EXPECT_GT(car->ForwardSpeed(), 15);
}

TEST_F(VehicleControllerTest, StaysPutOnASlopeWhenStoppedOrNotInTheDriversHands) {
    const std::function<void()> ways[] = {
        [&] { car->SetControllable(false); },
        [&] { car->SetEngineRunning(false); },
        [&] {
            Service<VehicleRegistry>().activePlayerVehicle = nullptr;
            car->Stop();
        },
    };
    for (const auto& park : ways) {
        Restart(20, {0, 30, 0}, {-20, 0, 10});
        // The slab has the car's own rotation and lies below it along the car's up axis, so its
        // surface is parallel to the wheels.
        AddBlock(Position() - car->transform().Up(), {40, 2, 40}, {-20, 0, 10});
        park();
        // Two seconds to settle on the slope; only movement in the two after them counts.
        Hold({.throttle = 1, .boost = 1}, 2);
        const Vec3 parked = Position();
        Hold({.throttle = 1, .boost = 1}, 2);
        EXPECT_LT(glm::distance(Position(), parked), 0.01f);
        EXPECT_EQ(car->boostInput, 0);
    }
}

TEST_F(VehicleControllerTest, NitroPushesUntilItRunsDryAndMustThenBePressedAgain) {
    const DrivingInput boost{.throttle = 1, .boost = 1};
    car->nitro += 10;
    Hold(boost, 2);
    EXPECT_GT(car->Speed(), 75);
    EXPECT_NEAR(car->nitro, 46, 2);

    Hold(boost, 4);
    // Nitro is above 5 and the button still down, yet the boost stays off: having some in hand is
    // not enough to start it again.
    EXPECT_EQ(car->boostInput, 0);
    EXPECT_GT(car->nitro, 5);
    // A tenth of a second with the button up is what lets the next press count.
    Hold({}, 0.1);
    Hold(boost, 0.1);
    EXPECT_EQ(car->boostInput, 1);
}

TEST_F(VehicleControllerTest, ASpeedArrowsShoveOutlastsTheTopSpeedForAWhile) {
    Restart(125);
    car->rigidBody().AddForce(kForward * 1'000'000.0f);
    Hold({.throttle = 1}, 1);
    // One second after the shove the car still does about 48 more than the 125 it returns to.
    EXPECT_NEAR(car->Speed(), 173, 5);
    Hold({.throttle = 1}, 11);
    EXPECT_NEAR(car->Speed(), 125, 0.5f);
}

TEST_F(VehicleControllerTest, LostPiecesFallAwayAndEndWithTheCar) {
    Restart(50);
    const Ref<DetachablePart> bumper =
        car->gameObject().CreateChild("Bumper").AddComponent<DetachablePart>();
    bumper->transform().SetLocalPosition({0, 0.5f, 2});
    // Taken before the wheels come off, so the loose model can be followed and its end seen when
    // the reference turns false.
    const Ref<GameObject> tyre = car->wheels[0]->model;
    car->damage.carController = car;
    // The second round hits pieces that are already off, which must change nothing.
    for (int twice = 0; twice < 2; ++twice) {
        bumper->BreakOff();
        for (const auto& wheel : car->wheels)
            car->damage.DetachWheel(*wheel);
    }
    Hold({.throttle = 1}, 4);
    EXPECT_LT(car->Speed(), 1);
    EXPECT_LT(Position().y, -0.1f);
    EXPECT_GT(glm::distance(tyre->transform().Position(), Position()), 2);
    // A hit by the car's own loose bumper or tyres would carry another name than the block's.
    for (const auto& hit : touches->hits)
        EXPECT_EQ(hit.other, "Block");

    // Some eight seconds after breaking off, the bumper is switched off but still exists; it is
    // destroyed only with the car.
    RunSeconds(4);
    EXPECT_FALSE(bumper->gameObject().IsActiveSelf());
    Destroy(car->gameObject());
    RunFrames(2);
    EXPECT_FALSE(bumper);
    EXPECT_FALSE(tyre);
}

TEST_F(VehicleControllerTest, EachModeSteersByItsOwnControlAndTheKeysAlwaysDo) {
    auto& controls = Service<DrivingControls>();
    auto& input = Service<Input>();
    // Wheel and tilt are both deflected throughout, so a mode that reads the wrong one shows:
    // Buttons has to give 0 in spite of them.
    controls.onScreen.wheel = 0.4f;
    input.tilt = -1;
    const std::pair<SteeringMode, float> modes[] = {
        {SteeringMode::Buttons, 0}, {SteeringMode::Tilt, -1}, {SteeringMode::Wheel, 0.4f}};
    for (const auto& [mode, steer] : modes) {
        controls.mode = mode;
        RunFrames();
        EXPECT_EQ(car->steerInput, steer);
        input.SetKey(Key::Right, true);
        RunFrames();
        EXPECT_EQ(car->steerInput, 1);
        // Released before the next mode, whose first check would otherwise read 1.
        input.SetKey(Key::Right, false);
    }
}

} // namespace
