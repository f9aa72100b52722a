/*
 * Checks the finished island by casting rays through it, following navigation paths and driving
 * cars over its ramps. The fixture builds the island for each test, and `Drive` or `Park` puts a
 * car on it where one is needed. Several tests send two kinds of raycast down the same line: where
 * one stops and the other goes on, a surface blocks the camera but not a car, as leaves, awnings
 * and roofs should.
 */
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Resources.h"
#include "platform/traffic/RoadNetwork.h"
#include "platform/vehicle/ChaseCamera.h"
#include "scenes/city/IslandTest.h"

#include <algorithm>

namespace {

// The ray ends at `to`, so whatever lies behind it does not count. The two points must differ,
// since a zero vector has no direction to normalize.
bool IsClear(Vec3 from, Vec3 to) {
    return !Physics::Raycast(from, glm::normalize(to - from), glm::distance(from, to));
}

/// The first of the promenade's row of palms, and the height of the ground beside it.
const Vec2 kPalm(-150, 256);

// The ray comes down 3 m to the side of the palm, and `Raycast` passes through the fronds. The
// result is empty if it meets nothing.
std::optional<float> GroundByThePalm() {
    const auto ground = Physics::Raycast(Vec3(kPalm.x + 3, 30, kPalm.y), -kUp);
    return ground ? std::optional(ground->point.y) : std::nullopt;
}

TEST_F(IslandTest, EverySpotOnTheGroundCanBeDrivenTo) {
    // A lost spot would only make the loops below shorter and go unnoticed, so the numbers are
    // fixed here.
    EXPECT_EQ(island.treasures.size(), 41u);
    EXPECT_EQ(island.missionSpots.size(), 4u);
    std::vector<Ref<Transform>> spots{Named("GarageEntrance_02").transform()};
    for (const auto* group : {&island.garageExits, &island.missionSpots, &island.nitroSpots,
                              &island.repairSpots, &island.letterSpots})
        spots.insert(spots.end(), group->begin(), group->end());
    for (const auto& [spot, needsJump] : island.treasures) {
        // Treasures that need a jump are left to the ramp test at the end.
        if (!needsJump)
            spots.push_back(spot);
    }

    const auto navMesh = Resources::Load<NavMesh>("city/city");
    for (const Ref<Transform>& spot : spots) {
        SCOPED_TRACE(spot->gameObject().name);
        const auto path =
            navMesh->CalculatePath(island.garageExits[0]->Position(), spot->Position());
        ASSERT_FALSE(path.corners.empty());
        // A path that exists may still end short of its goal, so its last corner has to lie within
        // 1.2 m of the spot.
        EXPECT_LT(glm::distance(path.corners.back(), spot->Position()), 1.2f);
        // The legs are raised by `kUp`, so that the rays run above the ground and do not graze it.
        for (size_t i = 0; i + 1 < path.corners.size(); ++i)
            EXPECT_TRUE(IsClear(path.corners[i] + kUp, path.corners[i + 1] + kUp)) << i;
    }
}

TEST_F(IslandTest, EveryLaneLiesOnClearRoadAndLeadsOn) {
    for (const RoadNetwork::Lane& lane : Resources::Load<RoadNetwork>("city/roads")->Lanes()) {
        const std::vector<Vec3>& points = lane.path.Points();
        SCOPED_TRACE(fmt::format("from {:.0f}, {:.0f}", points[0].x, points[0].z));
        // A lane with no successor would be a dead end for the traffic on it.
        EXPECT_FALSE(lane.next.empty());
        for (size_t i = 0; i + 1 < points.size(); i += 2) {
            // Measured between two points, where a straight segment can part from a bumpy or
            // curved road even if both its ends lie on it.
            const Vec3 between = glm::mix(points[i], points[i + 1], 0.37f);
            const auto road = Physics::Raycast(between + kUp * 4.0f, -kUp);
            ASSERT_TRUE(road);
            EXPECT_NEAR(road->point.y, between.y, 0.05);
            EXPECT_TRUE(IsClear(points[i] + kUp, points[i + 1] + kUp));
        }
    }
}

TEST_F(IslandTest, TheCameraOfACarParkedBeforeATreeSeesItPastTheLeaves) {
    // The park's first blossom, whose crown hangs low.
    const Vec3 trunk(104, 20, -262);
    // The mesh holds other canopies too, so this crown is picked out by its distance from the
    // trunk in x and z alone, whatever its height. Vertex positions are used as world positions,
    // which holds only while the object is neither moved nor turned.
    Bounds crown;
    for (const MeshVertex& corner : Named("Canopies").Get<MeshCollider>().mesh->Vertices())
        if (glm::distance(Vec2(corner.position.x, corner.position.z), Vec2(trunk.x, trunk.z)) < 4)
            crown.Add(corner.position);
    // Makes sure that vertices were found, as the checks on the crown would mean nothing without
    // them.
    ASSERT_GT(crown.Size().y, 3);

    const auto ground = Physics::Raycast(trunk + Vec3(2, 0, 6), -kUp);
    ASSERT_TRUE(ground);
    Park(ground->point);
    const Transform& camera = Spawn<ChaseCamera>().transform();
    RunSeconds(2);
    const Vec3 roof = car->transform().Position() + kUp * 1.3f;
    const Vec3 view = roof - camera.Position();
    // Leaves stop a `RaycastView`, so a free line from the camera to the roof means that it looks
    // past them.
    EXPECT_FALSE(Physics::RaycastView(camera.Position(), glm::normalize(view), glm::length(view)));
    // Leaves stop only the camera.
    EXPECT_FALSE(
        Physics::RaycastScenery(crown.Center() + kUp * 10.0f, -kUp, 10 + crown.Size().y / 2));
}

TEST_F(IslandTest, OnlyTheCameraMeetsTheShopAwningsAndTheHouseRoofs) {
    // Along the avenue's west shop fronts, half a metre out from the wall, at awning height.
    const Vec3 shops(-16.4f, 3, -205);
    const auto awning = Physics::RaycastView(shops, kForward, 65);
    ASSERT_TRUE(awning);
    EXPECT_EQ(awning->gameObject->name, "Canopies");
    // At height 1, below the awnings, the same line along the shop fronts must be free for all its
    // 65 m.
    EXPECT_FALSE(Physics::RaycastScenery(shops - kUp * 2.0f, kForward, 65));

    // Straight down through the houses of a suburb street, whose walls are solid to the eaves.
    int roofs = 0;
    // A hundred rays, one for each metre from -110 to -11.
    for (float z = -110; z < -10; z += 1) {
        const Vec3 above(-349, 30, z);
        const auto roof = Physics::RaycastView(above, -kUp, 40);
        const auto walls = Physics::RaycastScenery(above, -kUp, 40);
        ASSERT_TRUE(roof && walls) << z;
        // Adds one where the camera's ray stops over a metre higher than the scenery's, as on a
        // roof. Between houses both come down to about the same height and nothing is added.
        roofs += roof->point.y > walls->point.y + 1;
    }
    EXPECT_GT(roofs, 20) << "metres of roof";
}

TEST_F(IslandTest, OnlyTheCamerasSightMeetsTheBushesOfTheGardens) {
    const auto& leaves = Named("Screens").Get<MeshCollider>().mesh->Vertices();
    ASSERT_FALSE(leaves.empty());
    // One mesh holds the bushes, so a single one is cut out by taking the vertices within 1.5 m of
    // the first.
    Bounds bush;
    for (const MeshVertex& corner : leaves)
        if (glm::distance(corner.position, leaves.front().position) < 1.5f)
            bush.Add(corner.position);
    const Vec3 above = bush.Center() + kUp * 10.0f;
    const auto leaf = Physics::RaycastSight(above, -kUp, 20);
    const auto ground = Physics::RaycastView(above, -kUp, 20);
    ASSERT_TRUE(leaf && ground);
    EXPECT_EQ(leaf->gameObject->name, "Screens");
    EXPECT_GT(leaf->point.y, ground->point.y + 0.3f);
    const auto solid = Physics::Raycast(above, -kUp, 20);
    ASSERT_TRUE(solid);
    // Exact equality is meant: both rays take the same line, and must pass through the bush to the
    // same surface.
    EXPECT_EQ(solid->point, ground->point);

    // Drawn to lie flat under a car, and known for that by the camera's sight.
    EXPECT_EQ(leaf->gameObject->tag, "Shrubs");
    const auto drawn = Named("Scenery").GetComponentsInChildren<MeshRenderer>();
    EXPECT_TRUE(std::ranges::any_of(drawn, [&](const MeshRenderer* shown) {
        // Brought into world space, because the middle of the bush that it is compared with is a
        // world position.
        const Bounds box = shown->mesh->LocalBounds().Transformed(shown->transform().WorldMatrix());
        const Vec3 middle = bush.Center();
        // The test for an empty list has to come first, since `front` needs an element.
        return !shown->materials.empty() && shown->materials.front()->bends &&
               glm::all(glm::lessThanEqual(box.min, middle)) &&
               glm::all(glm::lessThanEqual(middle, box.max));
    }));
}

TEST_F(IslandTest, APalmsTrunkHidesACarFromACameraThatLooksDownPastIt) {
    // 6 m up the palm: above what a car can hit, and below the fronds. However the palm leans,
    // one of these rays across it meets its trunk.
    const std::optional<float> found = GroundByThePalm();
    ASSERT_TRUE(found);
    const float ground = *found;
    std::optional<RaycastHit> trunk;
    // Up to 17 rays, 0.25 m apart, until one hits. Each starts 8 m to the +x side of the palm, and
    // `kRight` points towards -x, so at 16 m it ends 8 m beyond.
    for (float z = -2; z <= 2 && !trunk; z += 0.25f)
        trunk = Physics::RaycastSight(Vec3(kPalm.x + 8, ground + 6, kPalm.y + z), kRight, 16);
    ASSERT_TRUE(trunk);
    // Measured from above, so that a hit on something else along the ray does not pass for this
    // trunk.
    EXPECT_LT(glm::distance(Vec2(trunk->point.x, trunk->point.z), kPalm), 2.5f);
}

TEST_F(IslandTest, APalmsFrondsKeepTheCameraOutAndLetCarsThrough) {
    // Straight down round the palm's crown, from well above it.
    const std::optional<float> found = GroundByThePalm();
    ASSERT_TRUE(found);
    const float ground = *found;
    int fronds = 0;
    for (float x = -2; x <= 3; x += 0.5f) {
        for (float z = -2.5f; z <= 2.5f; z += 0.5f) {
            const Vec3 above(kPalm.x + x, ground + 20, kPalm.y + z);
            const auto leaf = Physics::RaycastView(above, -kUp, 30);
            const auto solid = Physics::Raycast(above, -kUp, 30);
            ASSERT_TRUE(leaf && solid);
            // Counts a ray only if the camera's hit is high up and the solid one over a metre
            // lower. With the ground at 0, a leaf at 8 over bare ground counts, but a leaf at 8
            // over a trunk top at 7.5 does not.
            if (leaf->point.y > ground + 5 && solid->point.y < leaf->point.y - 1)
                ++fronds;
        }
    }
    EXPECT_GT(fronds, 20) << "of 121 rays";
}

TEST_F(IslandTest, EveryAirborneTreasureIsReachedFromItsRampWithASafeLanding) {
    Named("DockZones").SetActive(false);
    for (const auto& [spot, needsJump] : island.treasures) {
        if (!needsJump)
            continue;
        SCOPED_TRACE(spot->gameObject().name);
        // The run-up goes back along the spot's own forward axis, so a treasure must face the way
        // in which its jump is flown.
        const Vec3 runUp = spot->Position() - spot->Forward() * 45.0f;
        const auto ground = Physics::Raycast(runUp, -kUp);
        ASSERT_TRUE(ground);
        // 105 km/h is about 29 m/s, so the 45 m take some one and a half of the four seconds
        // watched.
        Drive(ground->point, spot->Forward(), 105);
        float closest = 99;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            RunFrames();
            // The smallest distance is kept frame by frame, as the car flies past the spot and is
            // far from it by the end.
            closest =
                std::min(closest, glm::distance(car->transform().Position(), spot->Position()));
        }
        EXPECT_LT(closest, 1.5f);
        EXPECT_GT(glm::dot(car->rigidBody().Velocity(), spot->Forward()), 15);
        // An up.y above 0.8 means tilted by less than about 37 degrees; with the speed above, the
        // car has landed upright and still rolls on.
        EXPECT_GT(car->transform().Up().y, 0.8f);
    }
}

} // namespace
