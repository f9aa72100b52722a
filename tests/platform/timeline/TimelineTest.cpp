/*
 * Checks which view the camera shows as virtual cameras, animator states and a JSON cut-scene
 * compete for it. The fixture makes the camera rig before a test body runs, ViewFrom adds
 * candidate views, and EyeAfter advances the clock and reads the camera's world position. Time
 * adds up over these calls, so an expected position depends on the calls before it.
 */
#include "platform/graphics/Camera.h"
#include "platform/timeline/Animator.h"
#include "platform/timeline/CameraBrain.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/timeline/VirtualCamera.h"
#include "support/EngineTest.h"

namespace {

class TimelineTest : public EngineTest {
protected:
    VirtualCamera& ViewFrom(Vec3 position, int priority = 10) {
        auto& view = Spawn<VirtualCamera>();
        view.transform().SetPosition(position);
        view.priority = priority;
        return view;
    }

    Vec3 EyeAfter(double seconds) {
        RunSeconds(seconds);
        return camera.transform().Position();
    }

    Camera& camera = CameraBrain::CreateRig();
};

TEST_F(TimelineTest, TheLeadingViewIsShownWithTheCamerasShakeOnTop) {
    ViewFrom({1, 0, 0});
    VirtualCamera& later = ViewFrom({2, 0, 0});
    ViewFrom({3, 0, 0}, 5);
    // The first two views tie at priority 10 and the later one wins; the third is newer still but
    // loses with 5.
    EXPECT_EQ(EyeAfter(0.1), Vec3(2, 0, 0));

    Destroy(later.gameObject());
    camera.transform().SetLocalPosition({0, 0.5f, 0});
    EXPECT_EQ(EyeAfter(0.1), Vec3(1, 0.5f, 0));
}

TEST_F(TimelineTest, AnimatorStatesBlendRoundTheirSubject) {
    auto& rig = Spawn<Animator>();
    for (const auto& [name, position] :
         {std::pair("Car", Vec3(0, 0, 6)), {"Wheel", Vec3(6, 0, 0)}}) {
        VirtualCamera& view = ViewFrom(position);
        view.lookAt = rig.transform();
        view.blendSeconds = 1;
        rig.AddCameraState(name, view);
    }
    rig.defaultState = "Car";
    EXPECT_EQ(EyeAfter(0.1), Vec3(0, 0, 6));

    rig.Play("Wheel");
    // No state has this name, so the call must leave the blend to Wheel running.
    rig.Play("Roof");
    const Vec3 halfWay = EyeAfter(0.5);
    EXPECT_NEAR(halfWay.x, halfWay.z, 0.1f);
    // A straight blend would pass (3, 0, 3), about 4.2 from the subject; a length of 6 shows that
    // the eye swings round it.
    EXPECT_NEAR(glm::length(halfWay), 6, 0.01f);
    EXPECT_EQ(EyeAfter(0.6), Vec3(6, 0, 0));
}

TEST_F(TimelineTest, ACutScenePlaysItsTracksAndEndsOnce) {
    ViewFrom({9, 9, 9});
    auto& player = Spawn<TimelinePlayer>();
    // Not bound like the car: the smoke role finds this child by its name.
    GameObject& smoke = player.gameObject().CreateChild("smoke");
    GameObject& car = GameObject::Create("Car");
    player.Bind("car", car);
    player.asset = std::make_shared<TimelineAsset>(TimelineAsset::Read(Content::Parse(R"({
        "shots": [{"seconds": 1, "eye": [[0, 50, 0]], "target": [[0, 0, 9]]},
                  {"seconds": 1, "anchor": "car", "eye": [[0, 2, -5]], "target": [[0, 0, 0]]}],
        "moves": [{"role": "car", "seconds": 2, "path": [[0, 0, 0], [20, 0, 0]]},
                  {"role": "nobody", "seconds": 1, "path": [[0, 0, 0]]}],
        "activations": [{"role": "smoke", "start": 1, "end": 1.8}],
        "signals": [{"name": "b", "time": 2}, {"name": "a", "time": 0}]})",
                                                                                      "test")));
    std::string heard;
    player.onSignal.Add(player, [&](const std::string& name) { heard += name; });
    player.onEnd.Add(player, [&] { heard += "."; });

    player.Play();
    EXPECT_EQ(EyeAfter(0.5), Vec3(0, 50, 0));
    EXPECT_FALSE(smoke.IsActiveSelf());
    // At 1.5 s the car is at x = 15 of 20 and faces along its path, so an eye 5 behind and 2 above
    // it is at (10, 2, 0).
    EXPECT_LT(glm::distance(EyeAfter(1), Vec3(10, 2, 0)), 0.01f);
    EXPECT_TRUE(smoke.IsActiveSelf());
    EXPECT_EQ(EyeAfter(2), Vec3(9));
    // Signals fire by time, not in the order listed.
    EXPECT_EQ(heard, "ab.");

    player.Play();
    RunSeconds(1);
    // Switching the player off half way drops signal b and the end call, and gives the view back.
    player.gameObject().SetActive(false);
    EXPECT_EQ(EyeAfter(2), Vec3(9));
    EXPECT_EQ(heard, "ab.a");
}

} // namespace
