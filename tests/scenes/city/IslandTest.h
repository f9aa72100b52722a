#pragma once

#include "city/Player.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "scenes/city/World.h"
#include "support/EngineTest.h"
#include "support/TestCar.h"

/// The island with nothing on it but, after `Drive`, the player's car.
class IslandTest : public EngineTest {
protected:
    /// Replaces the car with one that is already doing `kmh`, and keeps that speed up.
    void Drive(Vec3 position, Vec3 heading, float kmh) {
        if (car)
            Destroy(car->gameObject());
        car = Service<VehicleRegistry>().SpawnPlayer(TestCar(), position, LookRotation(heading),
                                                     true);
        car->gameObject().tag = Player::kTag;
        car->maxSpeed = std::max(kmh, 1.0f);
        car->rigidBody().SetVelocity(heading * (kmh / 3.6f));
        Service<DrivingControls>().autopilot = DrivingInput{.throttle = kmh > 0 ? 1.0f : 0.0f};
    }

    void Park(Vec3 position) { Drive(position, kForward, 0); }

    GameObject& Named(std::string_view name) const { return island.root->Require(name); }

    scenes::Island island = scenes::CreateIsland();
    Ref<VehicleController> car;
};
