/*
 * Sets police cars on the player and checks that they arrive and are counted. The first test needs
 * only the streets, the walls and a parked player, and sends a single chase car from junction to
 * junction. The second plays a script in the whole game, where the patrol cars come out of the
 * traffic itself.
 */
#include "scenes/city/Traffic.h"

#include "city/GameManager.h"
#include "platform/graphics/Model.h"
#include "platform/physics/ModelColliders.h"
#include "platform/scene/Resources.h"
#include "platform/traffic/RoadNetwork.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/traffic/TrafficVehicle.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "scenes/DataManagers.h"
#include "scenes/Sounds.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/PhysicsScenery.h"
#include "support/TestCar.h"

namespace {

/// The real streets and walls, with a parked player.
class CityTrafficTest : public EngineTest {
protected:
    CityTrafficTest() {
        scenes::CreateDataManagers();
        scenes::CreateSoundControl();
        const auto city = Resources::Load<Model>("city/city");
        // The walls come from the model's "Colliders" node alone; the rest of the city is not
        // instantiated.
        AddModelColliders(city->Instantiate(city->RequireNode("Colliders")));
        player = Service<VehicleRegistry>().SpawnPlayer(TestCar(), {}, {1, 0, 0, 0}, true);
        touches = player->gameObject().AddComponent<TouchRecorder>();
    }

    Vec3 Junction(const std::string& name) const {
        return roads->Junctions().at(roads->FindJunction(name)).position;
    }

    std::shared_ptr<RoadNetwork> roads = Resources::Load<RoadNetwork>("city/roads");
    Ref<VehicleController> player;
    Ref<TouchRecorder> touches;
};

TEST_F(CityTrafficTest, AChaseCarFindsItsWayThroughTheStreets) {
    const std::pair<const char*, const char*> chases[] = {{"C4", "E5"}, {"G7", "E6"}, {"D2", "B4"}};
    for (const auto& [from, to] : chases) {
        player->transform().SetPosition(Junction(to));
        player->rigidBody().SetVelocity({});
        // The same player serves each chase, so its old touches must go, or the loop below would
        // end before the new chaser has moved.
        touches->hits.clear();
        GameObject& chaser = scenes::PoliceChaseCar().Instantiate(Junction(from), {1, 0, 0, 0});
        const auto& crashes = chaser.AddComponent<TouchRecorder>();
        chaser.Get<VehicleController>().SetEngineRunning(true);
        const double start = Time::Now();
        // Ends at the first touch of the player, or after 45 seconds, when the empty list fails
        // the check below.
        while (touches->hits.empty() && Time::Now() < start + 45)
            RunFrames();
        EXPECT_FALSE(touches->hits.empty()) << from << " to " << to;
        // Catching the player can be one of the two touches allowed, which leaves little room for
        // running into walls on the way.
        EXPECT_LE(crashes.hits.size(), 2u) << from << " to " << to;
        // Removed before the next chase, so that it cannot reach the player in place of the next
        // car.
        Destroy(chaser);
    }
}

using PatrolTest = GameTest;

TEST_F(PatrolTest, TwoStarsTurnTwoPatrolCarsIntoChasersUntilTheTrafficGoes) {
    // The car and the two stars are set before the city is entered, so that they hold from its
    // start.
    Play("give car 0\npref WantedStar 2\nenter-city\nteleport 0 0.2 -170\nwait 5");
    TrafficSystem& traffic = The<TrafficSystem>();
    EXPECT_GE(traffic.Vehicles().size(), 18u);

    // Waits up to 40 seconds for the car's health to fall below 85, which shows that the chasers
    // do reach it.
    Play("expect hp < 85 40");
    EXPECT_EQ(GameManager::Instance->numberPoliceOn, 2);
    const auto isPolice = [](const auto& vehicle) { return vehicle->gameObject().tag == "Police"; };
    EXPECT_EQ(std::ranges::count_if(traffic.Vehicles(), isPolice), 2) << "patrols are traffic";

    traffic.gameObject().SetActive(false);
    // No frame runs in between, so switching off the traffic has to bring the count to zero at
    // once.
    EXPECT_EQ(GameManager::Instance->numberPoliceOn, 0);
}

} // namespace
