/*
 * Prepares the managers, sounds and car templates that a player car is spawned with, then lays
 * ground whose top is at height 0.
 */
#pragma once

#include "platform/scene/Template.h"
#include "scenes/DataManagers.h"
#include "scenes/Sounds.h"
#include "scenes/cars/PlayerCar.h"
#include "screens/root/UIInstance.h"
#include "support/EngineTest.h"
#include "support/PhysicsScenery.h"

/// The real player cars on an empty plain, with a new player's save.
class PlayerCarTest : public EngineTest {
protected:
    PlayerCarTest() {
        scenes::CreateDataManagers();
        scenes::CreateSoundControl();
        Spawn<UIInstance>().SetEnabled(false);
        scenes::RegisterPlayerCars();
        AddGround();
    }

    static GameObject& SpawnCar(int id, Vec3 position = {}) {
        // The id is padded to two digits, so 3 asks for "cars/car_03", a name the constructor must
        // have registered.
        return Template::Named(fmt::format("cars/car_{:02}", id))
            .Instantiate(position, FromEuler({}));
    }
};
