/*
 * Follows one street lamp through its states: at rest without a rigid body, awake when a car comes
 * near, then either static again or knocked loose for good. TriggerActiveRigid handles the single
 * prop, and GroupActiveRigid wakes or resets all of them at once. Other tests check when the
 * camera's sight ray meets the lamp, and how a route line keeps up with the object it starts from.
 */
#include "city/props/GroupActiveRigid.h"
#include "city/props/NavmeshPathDraw.h"
#include "city/props/TriggerActiveRigid.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "scenes/city/IslandTest.h"

namespace {

class PropsTest : public IslandTest {
protected:
    /// Along the pavement, `aside` metres towards the road from the lamp.
    void DrivePastLamp(float aside, float kmh) {
        // Starts 7 metres before the lamp and heads past it along its right axis. With `aside` at
        // 0 the car runs straight into the post.
        const Vec3 along = lamp.transform().Right();
        Drive(stood - along * 7.0f + lamp.transform().Forward() * aside, along, kmh);
    }

    // These members initialise in the order written, and each later one needs the lamp or the
    // trigger, so they must not be reordered. `stood` is a copy and keeps the old place after the
    // lamp falls.
    GameObject& lamp = Named("lamp");
    const Vec3 stood = lamp.transform().Position();
    Ref<TriggerActiveRigid> trigger = lamp.GetComponentInChildren<TriggerActiveRigid>();
    GameObject& debris = *trigger->interactiveGameOjects.at(0);
};

TEST_F(PropsTest, APassedPropIsStaticAgain) {
    EXPECT_EQ(lamp.tag, "Obstacle");
    EXPECT_FALSE(lamp.GetComponent<RigidBody>());
    DrivePastLamp(2.4f, 50);
    // At 50 km/h, or 13.9 metres a second, half a second covers about 7 metres: the car is level
    // with the lamp, which must be awake by now.
    RunSeconds(0.5);
    EXPECT_FALSE(lamp.Get<RigidBody>().IsKinematic());

    RunSeconds(1);
    EXPECT_TRUE(lamp.Get<RigidBody>().IsKinematic());
    EXPECT_FALSE(lamp.Get<Collider>().IsEnabled());
    EXPECT_TRUE(trigger->activeCollider->IsEnabled());
    EXPECT_FALSE(debris.IsActiveSelf());
    EXPECT_LT(glm::distance(lamp.transform().Position(), stood), 0.01f);
}

TEST_F(PropsTest, AHitPropFallsLeavesDebrisAndStaysLooseEvenAtTopSpeed) {
    DrivePastLamp(0, 320);
    RunSeconds(1);
    // The trigger is destroyed by the hit, so the Ref reads empty and the later reset leaves the
    // fallen lamp loose.
    EXPECT_FALSE(trigger);
    EXPECT_GT(glm::distance(lamp.transform().Position(), stood), 2);
    EXPECT_TRUE(debris.IsActiveInHierarchy());
    EXPECT_LT(glm::distance(debris.transform().Position(), stood), 0.01f);

    Named("Props").Get<GroupActiveRigid>().ResetRigids();
    EXPECT_FALSE(lamp.Get<RigidBody>().IsKinematic());
}

TEST_F(PropsTest, TheCameraSeesAStandingPropWhereverTheCarIsButNotWhereItStoodOnceHit) {
    // A level line through the lamp's post, towards the road and back.
    const Vec3 out = lamp.transform().Forward();
    const Vec3 from = stood + kUp * 1.5f + out * 3.0f;
    // Begins 3 metres out from the post and ends 3 metres behind it. RaycastSight meets a resting
    // prop that the plain Raycast passes through.
    const auto sees = [&] { return Physics::RaycastSight(from, -out, 6).has_value(); };
    EXPECT_TRUE(sees()) << "far from any car";
    EXPECT_FALSE(Physics::Raycast(from, -out, 6)) << "nothing else meets a prop at rest";
    Named("Props").Get<GroupActiveRigid>().ActiveRigids();
    RunFrames();
    EXPECT_TRUE(sees()) << "woken, as by a car nearby";
    EXPECT_FALSE(lamp.Get<RigidBody>().IsKinematic());

    Named("Props").Get<GroupActiveRigid>().ResetRigids();
    DrivePastLamp(0, 320);
    RunSeconds(1);
    ASSERT_GT(glm::distance(lamp.transform().Position(), stood), 2);
    EXPECT_FALSE(sees()) << "knocked away";
}

TEST_F(PropsTest, TheCameraSeesAKnockedPropOnlyOnceItLiesStill) {
    // Straight down on the middle of the post, wherever it has gone.
    const auto meets = [&] {
        // The point is 4 up in the lamp's own space, so it moves and tilts with the post. The ray
        // starts 3 above it and is just long enough to reach it, and a hit on anything else does
        // not count.
        const Vec3 middle = lamp.transform().TransformPoint(kUp * 4.0f);
        const auto hit = Physics::RaycastSight(middle + kUp * 3.0f, -kUp, 3);
        return hit && hit->gameObject == &lamp;
    };
    DrivePastLamp(0, 320);
    int flying = 0;
    int met = 0;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        const RigidBody* body = lamp.GetComponent<RigidBody>();
        // Before the car arrives there may be no body at all, and a slow one is not in flight.
        // Only frames above 3 metres a second are judged.
        if (body && glm::length(body->Velocity()) > 3) {
            ++flying;
            met += meets();
        }
    }
    // Without one flying frame, the zero below would prove nothing.
    ASSERT_GT(flying, 0) << "frames";
    EXPECT_EQ(met, 0) << "a prop in flight flicks past";
    Destroy(car->gameObject());
    RunSeconds(5);
    ASSERT_LT(glm::length(lamp.Get<RigidBody>().Velocity()), 0.5f);
    EXPECT_TRUE(meets()) << "lying where it fell";
}

TEST_F(PropsTest, AGroupWakesAndResetsItsProps) {
    auto& group = Named("Props").Get<GroupActiveRigid>();
    group.ActiveRigids();
    EXPECT_EQ(lamp.Get<RigidBody>().Mass(), trigger->mass);
    group.ResetRigids();
    // A group reset removes the body altogether, whereas a prop that a car merely passed keeps a
    // kinematic one.
    EXPECT_FALSE(lamp.GetComponent<RigidBody>());
    EXPECT_TRUE(trigger->activeCollider->IsEnabled());
}

TEST_F(PropsTest, TheRouteLineFollowsItsObjectUntilStopped) {
    auto& line = Spawn<LineRenderer>();
    auto& route = line.gameObject().AddComponent<NavmeshPathDraw>();
    route.destination = Named("Treasure_26").transform();
    ASSERT_GT(route.destination->Position().y, 10) << "should be the one on the bridge";
    route.Draw();
    ASSERT_FALSE(line.points.empty());
    EXPECT_LT(glm::distance(line.points.back(), route.destination->Position()), 1);

    line.transform().SetPosition({0, 1, 50});
    RunFrames(3);
    // Three frames after the move the line still starts at the old place, and after eight it has
    // caught up: the path is refreshed at intervals, not every frame.
    EXPECT_NEAR(line.points.front().z, 0, 0.1);
    RunFrames(5);
    EXPECT_NEAR(line.points.front().z, 50, 0.1);

    route.Stop();
    RunSeconds(0.3);
    EXPECT_TRUE(line.points.empty());
    route.Draw();
    EXPECT_FALSE(line.points.empty());
}

} // namespace
