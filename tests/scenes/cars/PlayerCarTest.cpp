/*
 * Spawns the player's cars by id and checks how they stand, drive, break, smoke and cast their
 * shadow. Each test sets inputs, velocity or health on the components of a spawned car, lets some
 * time run where the effect needs it, and reads the result from the car's children and particle
 * systems.
 */
#include "support/PlayerCarTest.h"

#include "city/car/CarCustomManager.h"
#include "city/car/CarHP.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/RoadEffects.h"
#include "platform/vehicle/VehicleController.h"

namespace {

// Ids run from 0 to 23; a further car is tested only once it is counted here.
constexpr int kCars = 24;

TEST_F(PlayerCarTest, EveryCarStandsOnItsWheelsAndDrivesOffStraight) {
    std::vector<Ref<VehicleController>> cars;
    for (int id = 0; id < kCars; ++id) {
        // The cars share one run, 10 apart, and drop from 0.2 onto their wheels. Car 3 starts at x
        // = 30 and must still be within 0.1 of that after driving off, which shows that it runs
        // straight.
        cars.push_back(SpawnCar(id, {id * 10.0f, 0.2f, 0}).Get<VehicleController>());
        cars.back()->throttleInput = 1;
    }
    RunSeconds(1.5);

    for (int id = 0; id < kCars; ++id) {
        SCOPED_TRACE(id);
        const GameObject& car = cars[id]->gameObject();
        EXPECT_EQ(car.tag, "Player");
        EXPECT_EQ(car.Get<CarCustomManager>().id, id);
        EXPECT_GT(cars[id]->ForwardSpeed(), 15);
        EXPECT_NEAR(car.transform().Position().x, id * 10.0f, 0.1f);
        EXPECT_NEAR(car.transform().Position().y, 0, 0.06f);
    }
}

TEST_F(PlayerCarTest, EveryCarCanLoseItsGlassAndThreePanels) {
    for (int id = 0; id < kCars; ++id) {
        SCOPED_TRACE(id);
        GameObject& car = SpawnCar(id, {id * 10.0f, 0, 0});
        auto& health = car.Get<CarHP>();
        // Set before the call, so that `BreakCarState` finds a car worn down to 30.
        health.hp = 30;
        health.BreakCarState();

        // The glass stays on the car and is only switched off, whereas the panels leave its
        // hierarchy and are no longer found under it.
        EXPECT_FALSE(car.Require("glass").IsActiveSelf());
        EXPECT_TRUE(health.glassPar.at(0)->IsPlaying());
        for (const char* panel : {"front_bumper", "rear_bumper", "bonnet"})
            EXPECT_EQ(car.Find(panel), nullptr) << panel;
    }
}

TEST_F(PlayerCarTest, TyresSmokeInTheCarsColourOnlyWhileTheySlide) {
    GameObject& car = SpawnCar(0);
    auto& controller = car.Get<VehicleController>();
    const ParticleSystem& smoke = *car.Get<RoadEffects>().tyres.back().smoke;
    car.Get<CarCustomManager>().CustomCar(ItemType::Smoke, 4);
    // Straight ahead at 22 m/s, about 79 km/h, the tyres roll without sliding, so speed alone must
    // make no smoke.
    controller.rigidBody().SetVelocity({0, 0, 22});
    RunSeconds(0.5);
    EXPECT_EQ(smoke.ParticleCount(), 0u);

    controller.SetInputs({.steer = 1, .handbrake = 1});
    RunSeconds(0.6);

    EXPECT_GT(smoke.ParticleCount(), 0u);
    EXPECT_EQ(smoke.tint, car.Get<CarCustomManager>().smokecolor);
    // Without this, smoke left white by an item that changed nothing could pass the check above.
    EXPECT_NE(smoke.tint, kWhite);
}

TEST_F(PlayerCarTest, TheShadowStaysOnTheRoadAndTheCalipersStayUpright) {
    GameObject& car = SpawnCar(0, {0, 1.5f, 0});
    GameObject& shadow = car.Require("contact_shadow");
    // After two frames the car is still in the air: its shadow already lies on the road but is
    // faint, and reaches full strength once the car is down.
    RunFrames(2);
    EXPECT_NEAR(shadow.transform().Position().y, 0, 0.05f);
    EXPECT_LT(shadow.Get<MeshRenderer>().SharedMaterial().color.a, 0.6f);

    car.Get<VehicleController>().SetInputs({.throttle = 1, .steer = 1});
    RunSeconds(1.5);

    EXPECT_FLOAT_EQ(shadow.Get<MeshRenderer>().SharedMaterial().color.a, 1);
    const Transform& caliper = car.Require("wheel_fl").Require("caliper").transform();
    // The caliper must not roll with the wheel, so its up stays the car's up; it does turn with
    // the steering, so its forward swings to the car's right.
    EXPECT_GT(glm::dot(caliper.Up(), car.transform().Up()), 0.999f);
    EXPECT_GT(glm::dot(caliper.Forward(), car.transform().Right()), 0.1f);
}

} // namespace
