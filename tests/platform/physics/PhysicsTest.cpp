/*
 * Runs small physics scenes for a set time and checks motion, contacts, triggers and rays. The
 * helpers build crates and trigger zones that carry a TouchRecorder, whose list of hits and string
 * of crossings, + for entering and - for leaving, the tests read afterwards. Crates have no
 * damping and those from Send() no weight either, so their positions follow from speed times time.
 */
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "support/EngineTest.h"
#include "support/PhysicsScenery.h"

namespace {

class PhysicsTest : public EngineTest {
protected:
    static RigidBody& AddCrate(Vec3 position, float size = 1) {
        GameObject& crate = AddBlock(position, Vec3(size));
        crate.name = "Crate";
        crate.AddComponent<TouchRecorder>();
        auto& body = crate.AddComponent<RigidBody>();
        body.SetMass(100);
        body.SetDamping(0, 0);
        return body;
    }

    /// A weightless crate on a steady course.
    static RigidBody& Send(Vec3 position, Vec3 velocity) {
        RigidBody& body = AddCrate(position);
        body.SetGliding(true);
        body.SetVelocity(velocity);
        return body;
    }

    static SphereCollider& AddZone(Vec3 position) {
        GameObject& zone = GameObject::Create("Zone");
        zone.transform().SetPosition(position);
        zone.AddComponent<TouchRecorder>();
        auto& trigger = zone.AddComponent<SphereCollider>();
        trigger.radius = 2;
        trigger.isTrigger = true;
        return trigger;
    }

    static TouchRecorder& Record(const Component& component) {
        return component.gameObject().Get<TouchRecorder>();
    }
};

TEST_F(PhysicsTest, ALandingIsReportedOnceWithItsImpulseInNewtonSeconds) {
    AddGround();
    RigidBody& crate = AddCrate({0, 0.6f, 0});
    crate.SetVelocity({0, -8, 0});
    RunSeconds(2);

    ASSERT_EQ(Record(crate).hits.size(), 1u);
    // Stopping 100 kg dead from 8 m/s takes 800 newton seconds. The range of 920 give or take 120
    // reaches from there up to 1040, which leaves room for some rebound.
    EXPECT_NEAR(Record(crate).hits[0].impulse.y, 100 * 8 * 1.15f, 120);
    EXPECT_NEAR(crate.transform().Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, AForceActsForOneStep) {
    RigidBody& crate = Send({0, 0, 0}, {});
    crate.AddForce({0, 0, 50000});
    RunSeconds(0.5);
    // One step of the force adds 500 m/s for each second of step length. Had it gone on acting,
    // the half second would have brought the crate to about 250 m/s.
    EXPECT_NEAR(crate.Velocity().z, 50000 * Time::kFixedStep / 100, 0.01f);
}

TEST_F(PhysicsTest, IsDrawnEvenlyBetweenStepsAndTeleportsWithItsTransform) {
    RigidBody& crate = Send({0, 0, 0}, {0, 0, 6});
    RunFrames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = crate.transform().Position().z;
        RunFrames();
        // 6 m/s over a frame of a sixtieth of a second is 0.1 m, whatever number of physics steps
        // falls in that frame.
        EXPECT_NEAR(crate.transform().Position().z - before, 0.1f, 0.002f);
    }

    crate.transform().SetPosition({50, 0, 0});
    RunFrames(2);
    EXPECT_EQ(crate.Position().x, 50);
    EXPECT_EQ(crate.transform().Position().x, 50);
}

TEST_F(PhysicsTest, ASmallFastBodyStaysOnItsSideOfAThinFloor) {
    AddSheet({-20, 0, -20}, {0, 0, 40}, {40, 0, 0});
    RigidBody& pebble = AddCrate({1, 5, 3}, 0.2f);
    // At 150 m/s the pebble covers 2.5 m in a sixtieth of a second, over twelve times its size, so
    // comparing positions alone could miss the floor.
    pebble.SetVelocity({0, -150, 0});
    RunSeconds(0.5);
    EXPECT_GT(pebble.Position().y, 0);
}

TEST_F(PhysicsTest, BothObjectsHearOfEnteringAndLeavingATrigger) {
    SphereCollider& zone = AddZone({0, 0, 5});
    RigidBody& crate = Send({0, 0, 0}, {0, 0, 10});
    // The crate's nearest edge passes at (1.7, 1.7), 2.4 from the centre of a zone of radius 2.
    // The bounding boxes overlap but the shapes do not, so nothing may be reported.
    RigidBody& nearMiss = Send({2.2f, 2.2f, 0}, {0, 0, 10});
    RunSeconds(1);

    EXPECT_EQ(Record(zone).crossings, "+Crate-Crate");
    EXPECT_EQ(Record(crate).crossings, "+Zone-Zone");
    EXPECT_EQ(Record(nearMiss).crossings, "");
    EXPECT_TRUE(Record(crate).hits.empty());
}

TEST_F(PhysicsTest, ADisabledTriggerSeesItsVisitorOutButLetsNobodyIn) {
    SphereCollider& zone = AddZone({0, 0, 5});
    Send({0, 0, 0}, {0, 0, 10});
    Send({0, 0, -6}, {0, 0, 10});
    // At 10 m/s the first crate is inside from 0.25 to 0.75 seconds, so it is there both now and
    // at the check at 0.6. The second would enter at 0.85, when the zone is off.
    RunSeconds(0.4);
    zone.SetEnabled(false);
    RunSeconds(0.2);
    EXPECT_EQ(Record(zone).crossings, "+Crate");
    RunSeconds(1.5);
    EXPECT_EQ(Record(zone).crossings, "+Crate-Crate");
}

TEST_F(PhysicsTest, ATriggerFollowsItsObjectAndHearsOfAVisitorsEnd) {
    SphereCollider& zone = AddZone({0, 0, 50});
    RigidBody& crate = Send({0, 0, 0}, {});
    RunFrames(3);
    zone.transform().SetPosition({0, 0, 1});
    RunFrames(3);
    // Switching off and on with no frame between forgets the visitor without reporting an exit, so
    // the crate enters anew: two + in a row. The final - comes from its destruction.
    zone.SetEnabled(false);
    zone.SetEnabled(true);
    RunFrames(3);
    Destroy(crate.gameObject());
    RunFrames(3);
    EXPECT_EQ(Record(zone).crossings, "+Crate+Crate-Crate");
}

TEST_F(PhysicsTest, ARestingBodyFeelsNothingUntilItIsHit) {
    AddGround();
    // Sunk 0.02 into the ground, which would push an awake body out. The crate sent at x 1.2 then
    // passes with a gap of 0.2.
    RigidBody& prop = AddCrate({0, 0.48f, 0});
    prop.RestUntilHit();
    Send({1.2f, 0.6f, -3}, {0, 0, 8});
    RunSeconds(1);
    EXPECT_TRUE(Record(prop).hits.empty());
    EXPECT_EQ(prop.Position(), Vec3(0, 0.48f, 0));

    Send({0, 0.6f, -3}, {0, 0, 8});
    RunSeconds(2);
    ASSERT_FALSE(Record(prop).hits.empty());
    EXPECT_EQ(Record(prop).hits[0].other, "Crate");
    EXPECT_GT(prop.Position().z, 1);
    // Once hit, the prop is an ordinary body and settles at its proper height of half its size.
    EXPECT_NEAR(prop.Position().y, 0.5f, 0.1f);
}

TEST_F(PhysicsTest, WithoutItsBodyAColliderIsSceneryAgain) {
    RigidBody& crate = AddCrate({0, 10, 0});
    // Taken beforehand, since the reference to the body is not to be used once it is destroyed
    // while the object lives on.
    const Transform& transform = crate.transform();
    crate.SetKinematic(true);
    // With its collisions off the crate is invisible to rays too, and being kinematic it does not
    // fall.
    crate.SetDetectCollisions(false);
    RunFrames(10);
    EXPECT_FALSE(Physics::Raycast({0, 20, 0}, -kUp));

    Destroy(crate);
    RunFrames(10);
    EXPECT_EQ(transform.Position().y, 10);
    EXPECT_TRUE(Physics::RaycastScenery({0, 20, 0}, -kUp, 15));
}

TEST_F(PhysicsTest, RaysFindTheNearestSolidOfTheirLayers) {
    GameObject& ground = AddGround();
    GameObject& bridge = AddSheet({-5, 6, -5}, {0, 0, 10}, {10, 0, 0});
    bridge.layer = 3;
    AddZone({0, 12, 0});
    Send({0, 9, 0}, {});
    // Downwards from here lie the trigger from 14 to 10, the crate's top at 9.5, the bridge at 6
    // and the ground at 0. No frame is run, so rays have to see objects as soon as they are made.
    const Vec3 above{0.1f, 20, 0.2f};

    EXPECT_NEAR(Physics::Raycast(above, -kUp)->point.y, 9.5f, 0.05f);
    EXPECT_EQ(Physics::RaycastScenery(above, -kUp, 100)->gameObject, &bridge);
    // The crate's top is 10.5 away, just beyond the limit, and the trigger in between does not
    // count as solid.
    EXPECT_FALSE(Physics::Raycast(above, -kUp, 10));
    EXPECT_FALSE(Physics::Raycast(above, -kUp, Physics::kNoLimit, PhysicsLayer::Mask(7)));

    const auto hit = Physics::Raycast({900, 20, 0}, -kUp);
    EXPECT_EQ(hit->gameObject, &ground);
    EXPECT_NEAR(hit->distance, 20, 1e-4f);
    EXPECT_EQ(hit->normal, kUp);
}

} // namespace
