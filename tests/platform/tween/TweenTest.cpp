#include "platform/tween/TransformTweens.h"
#include "support/EngineTest.h"

namespace {

struct Tweens : EngineTest {
    Transform& moved = GameObject::Create("Moved").transform();
    std::string calls;

    Tween Logged(Tween tween, const Ref<Object>& owner) {
        return tween.OnStart(owner, [this] { calls += "start "; }).OnComplete(owner, [this] {
            calls += "complete ";
        });
    }
};

TEST_F(Tweens, StartFromTheValueFoundAfterTheDelay) {
    Logged(TweenLocalMoveX(moved, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear), moved);
    RunSeconds(0.4);
    EXPECT_EQ(calls, "");
    moved.SetLocalPosition({2, 7, 0});
    RunSeconds(0.6);
    EXPECT_NEAR(moved.Position().x, 6, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(moved.Position(), Vec3(10, 7, 0));
    EXPECT_EQ(calls, "start complete ");
}

TEST_F(Tweens, OnlyRealTimeOnesPlayWhileTheGameIsPaused) {
    Time::SetScale(0);
    TweenLocalMoveX(moved, 1, 0.1f);
    TweenLocalMoveY(moved, 1, 0.1f).SetRealTime();
    RunSeconds(1);
    EXPECT_EQ(moved.Position(), Vec3(0, 1, 0));
}

TEST_F(Tweens, KillingCompletesOnlyWhenAsked) {
    Logged(TweenScale(moved, 3, 1), moved);
    Tween::KillAll(moved);
    RunSeconds(2);
    EXPECT_EQ(calls, "");

    Logged(TweenScale(moved, 3, 1).SetDelay(1), moved);
    Tween::KillAll(moved, true);
    EXPECT_EQ(calls, "start complete ");
    EXPECT_EQ(moved.LocalScale(), Vec3(3));
}

TEST_F(Tweens, ACallbackEndsWithItsOwnerAndATweenWithItsTarget) {
    GameObject& owner = GameObject::Create("Owner");
    Logged(TweenScale(moved, 2, 1).SetDelay(0.1f), owner);
    const Tween orphan = TweenScale(owner.transform(), 2, 9);
    Destroy(owner);
    RunSeconds(2);
    EXPECT_EQ(moved.LocalScale(), Vec3(2));
    EXPECT_EQ(calls, "");
    EXPECT_FALSE(orphan.IsPlaying());
}

TEST_F(Tweens, PunchesAndShakesLeaveThingsAsTheyFoundThem) {
    TweenPunchScale(moved, Vec3(0.2f), 0.4f, 1).SetLoops(2, LoopType::Yoyo);
    TweenShakePosition(moved, 1, 0.5f).SetLoops(Tween::kForever, LoopType::Yoyo);
    RunSeconds(0.2);
    EXPECT_NEAR(moved.LocalScale().x, 1.2f, 1e-3);
    RunSeconds(3.05);
    EXPECT_NE(moved.Position(), Vec3(0));
    Tween::KillAll(moved);
    EXPECT_EQ(moved.Position(), Vec3(0));
    EXPECT_EQ(moved.LocalScale(), Vec3(1));
}

TEST_F(Tweens, APunchInTheMiddleOfAnotherLeavesNoTrace) {
    TweenPunchScale(moved, Vec3(0.2f), 0.4f, 1);
    RunSeconds(0.2);
    TweenPunchScale(moved, Vec3(0.2f), 0.4f, 1);
    RunSeconds(1);
    EXPECT_EQ(moved.LocalScale(), Vec3(1));
}

} // namespace
