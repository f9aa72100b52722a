/*
 * Runs simulated traffic on a square grid and checks that vehicles keep their lanes, wait, recover
 * from hits, come and go out of sight, and can be taken over and reused. Open builds the ground,
 * player, grid and traffic system and runs the frames in which vehicles appear, so a test calls
 * it, or Meet, before using traffic, player or touches. Meet then places the player relative to
 * the single vehicle. Speeds and positions are mostly read from the physics body that BodyOf
 * fetches.
 */
#include "platform/traffic/TrafficSystem.h"
#include "platform/core/Content.h"
#include "platform/graphics/Camera.h"
#include "platform/traffic/RoadNetwork.h"
#include "platform/traffic/TrafficVehicle.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "support/EngineTest.h"
#include "support/PhysicsScenery.h"
#include "support/TestCar.h"

#include <fmt/ranges.h>

namespace {

/// Square blocks of 70 m, with the middle junction at the origin.
std::shared_ptr<RoadNetwork> Grid(int reach) {
    // A junction's name is its own coordinate text, so one string serves as name, position and
    // road end. Reach 1 gives 9 junctions and 12 roads.
    std::vector<std::string> junctions, roads;
    const auto point = [](int x, int z) { return fmt::format("[{}, 0, {}]", 70 * x, 70 * z); };
    for (int x = -reach; x <= reach; ++x) {
        for (int z = -reach; z <= reach; ++z) {
            junctions.push_back(fmt::format(R"({{"name": "{0}", "position": {0}}})", point(x, z)));
            // Linking only towards +x and +z gives each pair of neighbours one road; the bounds
            // test drops links over the edge.
            for (const auto& [toX, toZ] : {std::pair{x + 1, z}, {x, z + 1}})
                if (toX <= reach && toZ <= reach)
                    roads.push_back(fmt::format(
                        R"({{"from": "{0}", "to": "{1}", "centre": [{0}, {1}], "width": 9,
                            "speedLimit": 50, "setBack": [9, 9], "laneOffsets": [2]}})",
                        point(x, z), point(toX, toZ)));
        }
    }
    return std::make_shared<RoadNetwork>(
        Content::Parse(fmt::format(R"({{"junctions": [{}], "roads": [{}]}})",
                                   fmt::join(junctions, ","), fmt::join(roads, ",")),
                       "grid"));
}

GameObject& BuildTrafficCar() {
    GameObject& root = GameObject::Create("Traffic car");
    const VehicleShape shape = TestCarShape(root);
    // The rig is present but switched off, which leaves the driving to TrafficVehicle until a test
    // hands the car over.
    RigVehicle(root, shape).SetEnabled(false);
    auto& vehicle = root.AddComponent<TrafficVehicle>();
    vehicle.length = 4;
    vehicle.wheels = RigWheels(root, shape);
    return root;
}

class TrafficSystemTest : public EngineTest {
protected:
    void Open(int reach, int count) {
        AddGround();
        // (35, 35) is the middle of a block, 35 m from the nearest road centres and so out of the
        // way of traffic.
        player =
            Service<VehicleRegistry>().SpawnPlayer(TestCar(), {35, 0, 35}, {1, 0, 0, 0}, false);
        touches = player->gameObject().AddComponent<TouchRecorder>();
        {
            // Roads, kinds and player are all set within this scope, before the first frame needs
            // them.
            const BuildScope building;
            traffic = Spawn<TrafficSystem>("Traffic");
            traffic->roads = Grid(reach);
            traffic->kinds = {{Template(BuildTrafficCar), count}};
            traffic->player = player->transform();
        }
        RunFrames(3);
    }

    /// A lone vehicle, and the player `ahead` of it and `right` of its lane, turned by `yaw`.
    RigidBody& Meet(float ahead, float right, float yaw) {
        Open(1, 1);
        RigidBody& body = BodyOf(traffic->Vehicles().at(0));
        const Transform& other = body.transform();
        // Offset and yaw are in the vehicle's own frame, so the meeting is the same wherever the
        // vehicle appeared.
        player->transform().SetPose(other.TransformPoint(kForward * ahead + kRight * right),
                                    other.Rotation() * FromEuler({0, yaw, 0}));
        return body;
    }

    static RigidBody& BodyOf(const Ref<TrafficVehicle>& vehicle) {
        return vehicle->gameObject().Get<RigidBody>();
    }

    float DistanceToLanes(Vec3 position) const {
        float nearest = 1000;
        // Turns are in this list too, so a car crossing a junction is measured against its turn.
        // 1000 is the largest answer.
        for (const auto& lane : traffic->roads->Lanes())
            nearest = std::min(
                nearest, glm::distance(position, lane.path.PointAt(lane.path.Project(position))));
        return nearest;
    }

    Ref<TrafficSystem> traffic;
    Ref<VehicleController> player;
    Ref<TouchRecorder> touches;
};

TEST_F(TrafficSystemTest, ACrowdedGridKeepsMovingInLaneWithoutTouching) {
    Open(1, 20);
    RunSeconds(5);
    traffic->player = nullptr; // Nothing is recycled now, so a deadlock would last.
    std::map<const TrafficVehicle*, int> halfSecondsStanding;
    for (int sample = 0; sample < 240; ++sample) {
        RunSeconds(0.5);
        const auto vehicles = traffic->Vehicles();
        for (const auto& vehicle : vehicles) {
            const RigidBody& body = BodyOf(vehicle);
            ASSERT_LT(DistanceToLanes(body.Position()), 0.7f);
            // A new key starts at 0. A speed under 0.5 adds one and anything faster resets the
            // count, so the limit of 40 means 20 s of standing without a break, within a run of
            // two minutes.
            int& standing = halfSecondsStanding[vehicle.Get()];
            standing = glm::length(body.Velocity()) < 0.5f ? standing + 1 : 0;
            ASSERT_LT(standing, 40);
            for (const auto& other : vehicles)
                ASSERT_TRUE(other == vehicle ||
                            glm::distance(body.Position(), BodyOf(other).Position()) > 2.8f);
        }
    }
    EXPECT_EQ(traffic->Vehicles().size(), 20u);
}

TEST_F(TrafficSystemTest, WaitsForACarInItsWayAndThenDrivesOn) {
    // 17 ahead in the middle of the lane and turned by 70 degrees, the player blocks the way.
    const RigidBody& body = Meet(17, 0, 70);
    RunSeconds(5);
    EXPECT_LT(glm::length(body.Velocity()), 0.1f);
    EXPECT_TRUE(touches->hits.empty());

    player->transform().SetPosition({35, 0, 35});
    RunSeconds(2);
    EXPECT_GT(glm::length(body.Velocity()), 3);
}

TEST_F(TrafficSystemTest, IsShovedByAHitAndRecovers) {
    const RigidBody& body = Meet(-5, 0.3f, 0);
    const float before = glm::length(body.Velocity());
    player->rigidBody().SetVelocity(player->transform().Forward() * 24.0f);
    RunSeconds(0.2);
    ASSERT_FALSE(touches->hits.empty());
    EXPECT_GT(glm::length(body.Velocity()), before + 3);

    RunSeconds(3);
    // The vehicle first comes to rest at ground height; within the next 3.5 s it must be driving
    // again.
    EXPECT_LT(glm::length(body.Velocity()), 0.1f);
    EXPECT_NEAR(body.Position().y, 0, 0.05f);
    RunSeconds(3.5);
    EXPECT_GT(glm::length(body.Velocity()), 1);
}

TEST_F(TrafficSystemTest, FollowsThePlayerAndNeverComesOrGoesInView) {
    Open(4, 20);
    Camera& camera = Spawn<Camera>();
    GameObject& runner = GameObject::Create("Runner");
    camera.gameObject().SetParent(&runner);
    camera.transform().SetLocalPosition({0, 3, 0});
    runner.transform().SetPosition(player->transform().Position());
    traffic->Retarget(runner.transform());

    const auto inView = [&](Vec3 point) {
        return camera.Sees(point) && glm::distance(point, runner.transform().Position()) < 150;
    };
    std::map<const TrafficVehicle*, Vec3> last;
    for (int frame = 0; frame < 600; ++frame) {
        // This is 0.5 m a frame and 300 m in all, ending near (-205, 215), still inside a grid
        // that reaches 280 each way.
        runner.transform().SetPosition(runner.transform().Position() + Vec3(-0.4f, 0, 0.3f));
        RunFrames();
        std::map<const TrafficVehicle*, Vec3> now;
        for (const auto& vehicle : traffic->Vehicles())
            now[vehicle.Get()] = vehicle->transform().Position();
        // The first pass catches a vehicle that vanishes from view, the second one that appears in
        // it, and a jump of 2 m or more fails too. Frame 0 has no earlier positions to compare
        // with.
        for (const auto& [from, to] : {std::tie(last, now), std::tie(now, last)})
            for (const auto& [vehicle, position] : from)
                ASSERT_TRUE(frame == 0 || !inView(position) ||
                            (to.contains(vehicle) && glm::distance(to.at(vehicle), position) < 2));
        last = now;
    }
    EXPECT_GE(last.size(), 18u);
    for (const auto& [vehicle, position] : last)
        EXPECT_LT(glm::distance(position, runner.transform().Position()), 210);
}

TEST_F(TrafficSystemTest, AVehicleCanBeHandedOverRemovedAndUsedAgain) {
    Open(1, 1);
    const Ref<TrafficVehicle> vehicle = traffic->Vehicles().at(0);
    auto& controller = vehicle->gameObject().Get<VehicleController>();
    controller.SetEnabled(true);
    controller.SetInputs({.throttle = 1});
    vehicle->HandOver();
    RunSeconds(3);
    // The roads have a limit of 50, so passing 70 shows that the traffic driver has let go.
    EXPECT_GT(controller.Speed(), 70);
    EXPECT_EQ(traffic->Vehicles().size(), 1u);

    // The controller goes off before Remove, so that its throttle does not drive the vehicle once
    // it is used again.
    controller.SetEnabled(false);
    traffic->Remove(*vehicle);
    EXPECT_FALSE(vehicle->gameObject().IsActiveSelf());
    EXPECT_TRUE(traffic->Vehicles().empty());
    RunSeconds(1);
    // The same object is back after a second, on a lane and without its old speed.
    EXPECT_LT(DistanceToLanes(vehicle->transform().Position()), 0.1f);
    EXPECT_LT(controller.Speed(), 51);

    traffic->gameObject().SetActive(false);
    EXPECT_TRUE(traffic->Vehicles().empty());
}

} // namespace
