#include "platform/graphics/Graphics.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "platform/timeline/VirtualCamera.h"
#include "platform/vehicle/AiDriver.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/ChaseSight.h"
#include "platform/vehicle/DrivingTest.h"
#include "platform/vehicle/RouteFollower.h"
#include "platform/vehicle/WheelCollider.h"

#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <optional>

namespace {

using ChaseTest = DrivingTest;

/// A mesh that is only its box, for a part of the car whose size is all that matters here.
std::shared_ptr<Mesh> BoxMesh(Vec3 low, Vec3 high) {
    return std::make_shared<Mesh>(std::vector<MeshVertex>{{low}, {high}}, std::vector<uint32_t>{});
}

/// Gives the test car the parts that a player sees, as the game's car models have them: a body a
/// little longer than its hull, and a tyre on each wheel. On those cars the tyres show some 0.13 m
/// below the wheels' contact with the ground, as the body settles on its springs further than the
/// wheels are shown to rise.
void DrawCar(VehicleController& car) {
    GameObject& root = car.gameObject();
    root.CreateChild("body").AddComponent<MeshRenderer>().mesh =
        BoxMesh({-0.9f, 0.15f, -2.1f}, {0.9f, 1.45f, 2.05f});
    for (const Ref<WheelCollider>& wheel : car.wheels) {
        const float radius = wheel->radius;
        GameObject& tyre = wheel->model->CreateChild("tire");
        tyre.transform().SetLocalPosition({0, -0.12f, 0});
        tyre.AddComponent<MeshRenderer>().mesh =
            BoxMesh({-0.12f, -radius, -radius}, {0.12f, radius, radius});
    }
}

/// The box around the car's drawn parts, in its own space.
Bounds DrawnBounds(const VehicleController& car) {
    Bounds box;
    const Mat4 toCar = glm::inverse(car.transform().WorldMatrix());
    const std::function<void(const GameObject&)> add = [&](const GameObject& object) {
        if (const auto* part = object.GetComponent<MeshRenderer>(); part && part->mesh)
            box.Add(
                part->mesh->LocalBounds().Transformed(toCar * object.transform().WorldMatrix()));
        for (const auto& child : object.Children())
            add(*child);
    };
    add(car.gameObject());
    return box;
}

/// Where the car as drawn, tyres and all, lies in the chase camera's picture on a screen of the
/// engine's size: its lowest and highest corners, from -1 to 1 each way. Nothing when a corner
/// lies behind the camera.
std::optional<std::pair<Vec2, Vec2>> InPicture(const ChaseCamera& camera,
                                               const VehicleController& car) {
    const Vec2 screen = Service<Screen>().Size();
    const Transform& eye = camera.transform();
    const Mat4 picture =
        glm::perspective(glm::radians(camera.gameObject().Get<VirtualCamera>().fieldOfView),
                         screen.x / screen.y, 0.3f, 1000.0f) *
        glm::lookAt(eye.Position(), eye.Position() + eye.Forward(), eye.Up());
    const Bounds drawn = DrawnBounds(car);
    std::pair<Vec2, Vec2> box(Vec2(10), Vec2(-10));
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? drawn.max.x : drawn.min.x, i & 2 ? drawn.max.y : drawn.min.y,
                          i & 4 ? drawn.max.z : drawn.min.z);
        const Vec4 clip = picture * car.transform().WorldMatrix() * Vec4(corner, 1);
        if (clip.w <= 0)
            return std::nullopt;
        box = {glm::min(box.first, Vec2(clip) / clip.w), glm::max(box.second, Vec2(clip) / clip.w)};
    }
    return box;
}

/// Whether the whole car lies inside the chase camera's picture.
bool Frames(const ChaseCamera& camera, const VehicleController& car) {
    const auto box = InPicture(camera, car);
    return box && glm::all(glm::greaterThanEqual(box->first, Vec2(-1))) &&
           glm::all(glm::lessThanEqual(box->second, Vec2(1)));
}

/// Whether the car keeps to the part of the picture that `free` leaves it: below the top, above
/// the gap's foot, and above the bottom once it reaches well past the gap's edges.
bool KeepsTo(const ChaseCamera& camera, const VehicleController& car, const FreeView& free) {
    constexpr float kSoftness = 0.25f; ///< Past the gap's edges, where it may still sit low.
    const auto box = InPicture(camera, car);
    if (!box || !Frames(camera, car))
        return false;
    const auto [low, high] = *box;
    const bool inGap = low.x > free.gap.x - kSoftness && high.x < free.gap.y + kSoftness;
    return high.y <= free.top && low.y >= (inGap ? free.gapBottom : free.bottom);
}

TEST_F(ChaseTest, TheCameraTrailsTheCarAndWidensWithSpeed) {
    auto& camera = Spawn<ChaseCamera>();
    const float& fieldOfView = camera.gameObject().Get<VirtualCamera>().fieldOfView;
    RunFrames();
    EXPECT_NEAR(fieldOfView, 36, 0.1f);
    EXPECT_LT(camera.transform().Position().z, -6);

    Hold({.throttle = 1}, 10);
    EXPECT_NEAR(fieldOfView, 54, 0.5f);
    EXPECT_NEAR(Position().z - camera.transform().Position().z, 7, 2);

    camera.Drag({400, 0});
    RunFrames();
    EXPECT_GT(camera.transform().Position().x, 4);
    RunSeconds(3.5);
    EXPECT_NEAR(camera.transform().Position().x, 0, 0.2f);
}

TEST_F(ChaseTest, TheCarKeepsToThePartOfThePictureThatTheHudLeavesFree) {
    // Controls on either side of a gap left of the middle, a clock at the top.
    const FreeView free{.top = 0.6f, .bottom = -0.1f, .gap = {-0.5f, 0.1f}, .gapBottom = -0.6f};
    AddBlock({0, 4, -9}, {30, 8, 1});
    auto& camera = Spawn<ChaseCamera>();
    camera.freeView = free;
    DrawCar(*car);
    const float& fieldOfView = camera.gameObject().Get<VirtualCamera>().fieldOfView;
    int outside = 0;
    const auto look = [&] {
        outside += !KeepsTo(camera, *car, free);
        return false;
    };
    RunFrames();
    look();
    // Away from the wall and round a bend at speed, then back up to the wall.
    HoldUntil({.throttle = 1}, look, 4);
    HoldUntil({.throttle = 1, .steer = 0.6f}, look, 2);
    EXPECT_GT(fieldOfView, camera.minFieldOfView + 10) << "it never came to speed";
    HoldUntil({.brake = 1}, look, 6);
    EXPECT_EQ(outside, 0);
}

TEST_F(ChaseTest, TheCameraStaysOutOfWallsButDoesNotJumpForPoles) {
    AddBlock({0, 10, -20}, {60, 20, 10});
    GameObject& pole = AddBlock({0, 3, -5}, {0.5f, 6, 0.5f});
    const Transform& camera = Spawn<ChaseCamera>().transform();
    RunFrames(2);
    EXPECT_LT(camera.Position().z, -9);
    Destroy(pole);

    HoldUntil(
        {.brake = 1, .steer = 0.1f},
        [&] {
            EXPECT_GT(camera.Position().z, -14.75f);
            return false;
        },
        5);
    EXPECT_LT(Position().z, -12);
}

TEST_F(ChaseTest, TheCameraStaysOutOfLeavesThatTheCarDrivesThrough) {
    // Where the camera would hang behind the car, and low enough ahead to brush its roof.
    AddBlock({0, 4, -7}, {8, 3, 8}).layer = PhysicsLayer::kCanopy;
    AddBlock({0, 1.5f, 15}, {8, 3, 4}).layer = PhysicsLayer::kCanopy;
    const Transform& camera = Spawn<ChaseCamera>().transform();
    RunFrames(2);
    const Vec3 seen = camera.Position();
    EXPECT_TRUE(seen.z > -3 || seen.y < 2.5f) << seen.y << ", " << seen.z;
    EXPECT_FALSE(Physics::RaycastScenery({0, 10, -7}, -kUp, 9.5f));

    Hold({.throttle = 1}, 3);
    EXPECT_GT(Position().z, 20);
    EXPECT_TRUE(touches->hits.empty());
}

/// Whether the segment passes through the box, worked out apart from the physics, whose rays the
/// camera itself is steered by.
bool Crosses(Vec3 from, Vec3 to, Vec3 low, Vec3 high) {
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float along = to[axis] - from[axis];
        if (std::abs(along) < 1e-6f) {
            if (from[axis] <= low[axis] || from[axis] >= high[axis])
                return false;
            continue;
        }
        const float a = (low[axis] - from[axis]) / along;
        const float b = (high[axis] - from[axis]) / along;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter < leave;
}

/// No block of the test, wall or sheet, stands between the camera and the car's roof. The blocks
/// must be level boxes.
bool CanSee(const Transform& camera, const VehicleController& car) {
    const Vec3 roof = car.transform().Position() + car.transform().Up() * car.size.y;
    const Vec3 eye = camera.Position();
    return std::ranges::none_of(Service<World>().Roots(), [&](const auto& object) {
        const auto* box = object->template GetComponent<BoxCollider>();
        const Vec3 center = object->transform().Position();
        return box && Crosses(eye, roof, center - box->size / 2.0f, center + box->size / 2.0f);
    });
}

TEST_F(ChaseTest, TheCarStaysInSightAsItDriftsUnderOverhangs) {
    struct Overhang {
        const char* name;
        Vec3 center, size;  ///< Of a sheet that only the camera's rays see.
        float steer;        ///< Towards the wall on the left, at +x.
        bool trees = false; ///< Along the kerb, on the right, which the camera must not look past.
    };
    // Squeezed by the sheet, the camera rises to look over the car, or stays low under it, and
    // must not rise past its edge.
    const Overhang overhangs[] = {
        {"a shop awning all along the wall", {1.15f, 2.7f, 0}, {2.3f, 0.3f, 400}, -0.05f},
        {"a porch roof over a house's door", {1.75f, 3, 10}, {1.5f, 0.4f, 3}, -0.1f},
        {"an awning over the whole pavement, with street trees",
         {0.4f, 2.7f, 0},
         {3.8f, 0.3f, 400},
         0,
         true},
    };
    for (const Overhang& overhang : overhangs) {
        SCOPED_TRACE(overhang.name);
        Restart(20);
        AddBlock({2.8f, 1.5f, 0}, {1, 3, 400});
        AddBlock(overhang.center, overhang.size).layer = PhysicsLayer::kCanopy;
        for (float z = -20; overhang.trees && z < 200; z += 6)
            AddBlock({-2.5f, 2, z}, {0.4f, 4, 0.4f});
        DrawCar(*car);
        const auto& chase = Spawn<ChaseCamera>();
        const Transform& camera = chase.transform();
        RunFrames(); // Places the camera.
        int hidden = 0;
        int cut = 0;
        float closest = 0; ///< The car's edge, in metres beyond the sheet's.
        float height = camera.Position().y;
        float steepestRise = 0; ///< Metres in one frame.
        float furthestOut = 0;  ///< Metres from the car towards the kerb.
        HoldUntil(
            {.throttle = 0.5f, .steer = overhang.steer},
            [&] {
                hidden += !CanSee(camera, *car);
                cut += !Frames(chase, *car);
                steepestRise = std::max(steepestRise, camera.Position().y - height);
                height = camera.Position().y;
                furthestOut = std::max(furthestOut, Position().x - camera.Position().x);
                closest = std::max(closest, Position().x + car->size.x / 2 - overhang.center.x +
                                                overhang.size.x / 2);
                return false;
            },
            4);
        EXPECT_EQ(hidden, 0);
        EXPECT_EQ(cut, 0);
        EXPECT_GT(closest, 0.2f) << "the car never came under it";
        // Once past the sheet, the camera climbs back rather than jumping up.
        EXPECT_LT(steepestRise, 0.1f);
        EXPECT_TRUE(!overhang.trees || furthestOut < 1.5f) << "it swung out past the trees";
    }
}

TEST_F(ChaseTest, APostThatComesBetweenTheCameraAndTheCarIsQuicklyLeftBehind) {
    // A post too thin to push the camera in, set close before it on its line to the roof of the
    // car at rest: the camera must see the car again within a fifth of a second.
    const Transform& camera = Spawn<ChaseCamera>().transform();
    RunSeconds(1);
    const Vec3 roof = Position() + kUp * car->size.y;
    const Vec3 post = glm::mix(camera.Position(), roof, 0.15f);
    AddBlock({post.x, 4, post.z}, {0.3f, 8, 0.3f});
    int hidden = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        hidden += !CanSee(camera, *car);
    }
    EXPECT_LE(hidden, 12) << "frames, of a second's 60";
    EXPECT_TRUE(CanSee(camera, *car));
}

TEST_F(ChaseTest, TheCameraRisesOnlyAsFarAsItHidesNoMoreOfTheCar) {
    // A sheet that only the camera's rays see, above the camera's line to the car. Risen 2 m, the
    // camera would look down past the middle of the car's roof but have the sheet's edge over its
    // front; half as high it clears the sheet.
    RunSeconds(0.5);
    const Vec3 eye = Position() + Vec3(0, 2.5f, -6);
    AddBlock(Position() + Vec3(0, 3.2f, -2.65f), {4, 0.1f, 1.3f}).layer = PhysicsLayer::kCanopy;
    const Vec3 roof = Position() + kUp * car->size.y;
    const Vec3 risen = eye + kUp * 2.0f;
    ASSERT_FALSE(
        Physics::RaycastSight(roof, glm::normalize(risen - roof), glm::distance(roof, risen)));
    ASSERT_GT(chase::HiddenPoints(*car, risen), chase::HiddenPoints(*car, eye));

    EXPECT_EQ(chase::SightedLift(*car, eye, 2), 1);
}

TEST_F(ChaseTest, PlantsThatLieFlatUnderTheCarHideNoneOfIt) {
    // A screen of leaves 1.2 m high across the car's path behind it, between its rear and a camera
    // that looks down on it from 6 m back; with a wall behind the leaves, or not.
    struct Case {
        float behind; ///< Metres from the middle of the car.
        const char* tag;
        bool wall;
        bool hides;
        const char* what;
    };
    const Case cases[] = {
        {2.0f, "Shrubs", false, false, "a garden plant laid flat under the car's tail"},
        {2.0f, "Untagged", false, true, "a prop's stand-in there, which no car lays flat"},
        {3.2f, "Shrubs", false, true, "a garden plant a metre behind the car, still standing"},
        {2.0f, "Shrubs", true, true, "a wall beyond a plant laid flat"},
    };
    RunSeconds(0.5);
    for (const Case& c : cases) {
        const Vec3 eye = Position() + Vec3(0, 2.5f, -6);
        const Vec3 corner = Position() + Vec3(-1.5f, 0, -c.behind);
        GameObject& leaves = AddSheet(corner, {3, 0, 0}, {0, 1.2f, 0});
        leaves.layer = PhysicsLayer::kScreen;
        leaves.tag = c.tag;
        GameObject* wall =
            c.wall ? &AddSheet(corner - kForward * 0.5f, {3, 0, 0}, {0, 1.2f, 0}) : nullptr;
        EXPECT_EQ(chase::HiddenPoints(*car, eye) > 0, c.hides) << c.what;
        Destroy(leaves);
        if (wall)
            Destroy(*wall);
        RunFrames(1);
    }
}

TEST_F(ChaseTest, TheCameraLaysThePlantsFlatUnderTheCarItFollows) {
    auto& camera = Spawn<ChaseCamera>();
    RunSeconds(0.5);
    const Flattening& flat = Service<Graphics>().flattening;
    for (const Vec3& corner : {Vec3(0.9f, 0.5f, 2.1f), Vec3(-0.9f, 0.5f, -2.1f)})
        EXPECT_TRUE(flat.IsFlat(Vec3(car->transform().WorldMatrix() * Vec4(corner, 1))));
    EXPECT_FALSE(flat.IsFlat(Position() + Vec3(0, 0.5f, 8)));

    camera.SetEnabled(false);
    EXPECT_EQ(Service<Graphics>().flattening.radius, 0);
}

TEST_F(ChaseTest, TheCarStaysInSightAsItBacksTowardsAHouse) {
    struct Front {
        const char* name;
        Vec3 center, size; ///< Of what stands before the house's wall, at z = -8.5.
        bool canopy;       ///< Seen only by the camera's rays, as a roof's eaves are.
    };
    const Front fronts[] = {
        {"a low garden wall", {0, 0.6f, -5}, {30, 1.2f, 0.4f}, false},
        {"the roof's eaves", {0, 3.2f, -7}, {30, 0.3f, 3}, true},
    };
    for (const Front& front : fronts) {
        SCOPED_TRACE(front.name);
        Restart();
        AddBlock({0, 4, -9}, {30, 8, 1});
        GameObject& block = AddBlock(front.center, front.size);
        if (front.canopy)
            block.layer = PhysicsLayer::kCanopy;
        const Transform& camera = Spawn<ChaseCamera>().transform();
        RunFrames(); // Places the camera.
        int hidden = 0;
        float nearest = 0; ///< The car's furthest way back, in metres along z.
        HoldUntil(
            {.brake = 1},
            [&] {
                hidden += !CanSee(camera, *car);
                nearest = std::min(nearest, Position().z);
                return false;
            },
            4);
        EXPECT_EQ(hidden, 0);
        EXPECT_LT(nearest, front.center.z + front.size.z / 2 + 3) << nearest;
    }
}

TEST_F(ChaseTest, BackedIntoAWallTheCameraEasesRoundToTheWholeCarAndComesBackAsItLeaves) {
    struct Block {
        Vec3 center, size;
        bool canopy = false; ///< Seen only by the camera's rays, as a roof's eaves are.
    };
    struct Wall {
        const char* name;
        std::vector<Block> blocks; ///< Behind the car, which faces +z with its back at z = -2.
    };
    const Wall walls[] = {
        {"a lamp post before a shop front under its awning",
         {{{0.6f, 3, -2.6f}, {0.3f, 6, 0.3f}},
          {{0, 8, -5.2f}, {40, 16, 1}},
          {{0, 2.8f, -3.55f}, {40, 0.2f, 2.3f}, true}}},
        {"a house wall under its eaves",
         {{{0, 4, -3.5f}, {30, 8, 1}}, {{0, 3.2f, -2.75f}, {30, 0.3f, 0.5f}, true}}},
        // Climbed over the wall, the camera meets the porch as the car drives off under it, and
        // has to drop under it at once.
        {"a house wall with a porch roof over the drive",
         {{{0, 4, -3.5f}, {30, 8, 1}}, {{0, 2.6f, 7}, {30, 0.2f, 12}, true}}},
        {"the gap between two houses, closed by a garden wall",
         {{{-3.2f, 4, -9}, {4, 8, 14}},
          {{3.2f, 4, -9}, {4, 8, 14}},
          {{0, 1.25f, -14}, {2.4f, 2.5f, 1}}}},
    };
    for (const Wall& wall : walls) {
        SCOPED_TRACE(wall.name);
        Restart();
        for (const Block& block : wall.blocks)
            if (GameObject& added = AddBlock(block.center, block.size); block.canopy)
                added.layer = PhysicsLayer::kCanopy;
        DrawCar(*car);
        const auto& camera = Spawn<ChaseCamera>();
        const Transform& eye = camera.transform();
        RunFrames(); // Places the camera.
        int hidden = 0;
        int cut = 0;
        float nearest = 100; ///< Metres from the camera to the middle of the car.
        float furthestBack = 0;
        float widest = 0;       ///< Degrees of the view.
        float sharpestTurn = 0; ///< Degrees that the view turned in one frame.
        Vec3 looking = eye.Forward();
        const auto look = [&] {
            hidden += !CanSee(eye, *car);
            cut += !Frames(camera, *car);
            widest = std::max(widest, camera.gameObject().Get<VirtualCamera>().fieldOfView);
            const float turn = std::clamp(glm::dot(looking, eye.Forward()), -1.0f, 1.0f);
            sharpestTurn = std::max(sharpestTurn, glm::degrees(std::acos(turn)));
            looking = eye.Forward();
            const Vec3 middle = car->transform().Position() + kUp * (car->size.y / 2);
            nearest = std::min(nearest, glm::distance(eye.Position(), middle));
            furthestBack = std::min(furthestBack, Position().z);
            return false;
        };
        HoldUntil({.brake = 1}, look, 5);
        EXPECT_LT(std::abs(car->Speed()), 1) << "the car never came to rest against it";
        HoldUntil({.throttle = 1}, look, 5);
        EXPECT_EQ(hidden, 0);
        EXPECT_EQ(cut, 0);
        EXPECT_GT(nearest, 0.9f * car->size.z);
        EXPECT_LT(furthestBack, -0.5f) << "the car never backed up";
        // It frames the car by where it stands, not by widening its view, and eases there.
        EXPECT_LE(widest, camera.maxFieldOfView);
        EXPECT_LT(sharpestTurn, 9);

        // Well clear of it, the camera is back behind the car, low and at its usual distance.
        const Vec3 offset = eye.Position() - car->transform().Position();
        EXPECT_GT(Position().z - furthestBack, 20);
        EXPECT_LT(offset.z, -6);
        EXPECT_LT(offset.y, car->size.y + 3);
    }
}

TEST_F(ChaseTest, ARouteRoundABlockAndPastAParkedCarIsDrivenBrisklyWithoutAScratch) {
    AddBlock({-50, 5, 50}, {88, 10, 88});
    AddBlock({-50, 5, 115}, {200, 10, 10});
    TestCar().Instantiate({-55, 0, 100}, FromEuler({0, -90, 0}));
    RouteFollower follower;
    follower.SetRoute(Polyline({{0, 0, 0}, {0, 0, 100}, {-100, 0, 100}, {-100, 0, 0}}));
    while (follower.Remaining() > 5 && Time::Now() < 30)
        Hold(follower.Drive(*car, 200, 1.0f / 60), 1.0 / 60);
    EXPECT_LT(Time::Now(), 22);
    EXPECT_TRUE(touches->hits.empty());
}

TEST_F(ChaseTest, AChaserWaitsForItsEngineThenBacksOffAWallAndRams) {
    AddBlock({0, 2, -68}, {30, 4, 2});
    GameObject& chaser = TestCar().Instantiate({0, 0, -64.8f}, FromEuler({0, 180, 0}));
    chaser.name = "Chaser";
    chaser.AddComponent<AiDriver>();
    chaser.Get<VehicleController>().SetEngineRunning(false);
    RunSeconds(1);
    EXPECT_EQ(chaser.Get<VehicleController>().Speed(), 0);

    chaser.Get<VehicleController>().SetEngineRunning(true);
    EXPECT_LT(HoldUntil({.throttle = 0.2f}, [&] { return !touches->hits.empty(); }), 20);
    ASSERT_FALSE(touches->hits.empty());
    EXPECT_EQ(touches->hits[0].other, "Chaser");
    EXPECT_GT(glm::length(touches->hits[0].impulse), 2000);

    Hold({.handbrake = 1}, 2);
    EXPECT_GT(glm::distance(chaser.transform().Position(), Position()), 7);
}

TEST_F(ChaseTest, AChaserSparesAHelplessPlayerAndThenGivesAHeadStart) {
    car->SetControllable(false);
    TestCar().Instantiate({0, 0, -20}, FromEuler({})).AddComponent<AiDriver>().easeOffSeconds = 4;
    RunSeconds(6);

    car->SetControllable(true);
    const double spared = HoldUntil({.handbrake = 1}, [&] { return !touches->hits.empty(); });
    EXPECT_GT(spared, 4);
    EXPECT_LT(spared, 10);
}

} // namespace
