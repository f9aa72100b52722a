#pragma once

#include "platform/vehicle/VehicleRegistry.h"
#include "support/EngineTest.h"
#include "support/PhysicsScenery.h"
#include "support/TestCar.h"

/// The player's car on an endless plain, facing +Z.
class DrivingTest : public EngineTest {
protected:
    DrivingTest() { Restart(); }

    /// A fresh world, with the car already doing `kmh`.
    void Restart(float kmh = 0, Vec3 position = {}, Vec3 pitchYawRoll = {}) {
        Relaunch();
        ground = AddGround();
        car = Service<VehicleRegistry>().SpawnPlayer(TestCar(), position, FromEuler(pitchYawRoll),
                                                     true);
        touches = car->gameObject().AddComponent<TouchRecorder>();
        car->maxSpeed = std::max(car->maxSpeed, kmh);
        car->rigidBody().SetVelocity(car->transform().Forward() * (kmh / 3.6f));
    }

    void Hold(DrivingInput input, double seconds) {
        Service<DrivingControls>().autopilot = input;
        RunSeconds(seconds);
    }

    /// How many seconds `input` had to be held until `done`; `limit` if that never came.
    template <class Done>
    double HoldUntil(DrivingInput input, Done done, double limit = 30) {
        Service<DrivingControls>().autopilot = input;
        const double start = Time::Now();
        while (!done() && Time::Now() - start < limit)
            RunFrames();
        return std::min(Time::Now() - start, limit);
    }

    Vec3 Position() const { return car->rigidBody().Position(); }
    float Uprightness() const { return car->transform().Up().y; }

    /// Degrees by which the nose points right of the course.
    float SlipAngle() const {
        const Vec3 local = glm::inverse(car->rigidBody().Rotation()) * car->rigidBody().Velocity();
        return glm::degrees(std::atan2(local.x, local.z));
    }

    Ref<GameObject> ground;
    Ref<VehicleController> car;
    Ref<TouchRecorder> touches;
};
