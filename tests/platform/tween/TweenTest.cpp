/*
 * Checks when tweens start, what they write, how they loop and how they end. Logged attaches start
 * and complete callbacks that append to the calls string, so one comparison shows which ran, how
 * often and in what order. The tests start tweens on the moved transform, run simulated time and
 * compare its position or scale. A callback is tied to its owner and a tween to its target, and
 * the two may be different objects.
 */
#include "platform/tween/TransformTweens.h"
#include "support/EngineTest.h"

#include <array>
#include <functional>

namespace {

struct Tweens : EngineTest {
    Transform& moved = GameObject::Create("Moved").transform();
    std::string calls;

    // The lambdas capture this, so they must not run after the fixture is gone; owner decides how
    // long they stay attached.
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
    // At 1.0 s the tween is 0.5 s in: 2 + (10 - 2) * 0.5 = 6. Starting from the 0 found when it
    // was made would give 5.
    EXPECT_NEAR(moved.Position().x, 6, 1e-3);
    RunSeconds(0.5);
    // y keeps the 7 set during the delay, since the tween writes x alone.
    EXPECT_EQ(moved.Position(), Vec3(10, 7, 0));
    EXPECT_EQ(calls, "start complete ");
}

TEST_F(Tweens, OnlyRealTimeOnesPlayWhileTheGameIsPaused) {
    Time::SetScale(0);
    TweenLocalMoveX(moved, 1, 0.1f);
    // With the scale at 0 game time stands still, so this one alone reaches its end.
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
    // Completing skips the rest of the delay, jumps to the end value and still reports the start
    // first.
    Tween::KillAll(moved, true);
    EXPECT_EQ(calls, "start complete ");
    EXPECT_EQ(moved.LocalScale(), Vec3(3));
}

TEST_F(Tweens, LoopsGoThereAndBackOrAgainAndCompleteOnceAtTheEnd) {
    using enum LoopType;
    using enum Ease;
    constexpr int kEver = Tween::kForever;
    const struct {
        const char* what;
        int loops;
        LoopType type;
        Ease ease;
        std::array<float, 5> x; ///< A quarter of a second into each of the first five seconds.
        const char* calls;
    } cases[] = {
        {"restart", 3, Restart, Linear, {2.5f, 2.5f, 2.5f, 10, 10}, "start complete "},
        {"yoyo, odd", 3, Yoyo, Linear, {2.5f, 7.5f, 2.5f, 10, 10}, "start complete "},
        {"yoyo, even", 2, Yoyo, Linear, {2.5f, 7.5f, 0, 0, 0}, "start complete "},
        // On the way back the curve runs backwards in time: slow away from the end.
        {"yoyo, eased", 4, Yoyo, OutQuad, {4.375f, 9.375f, 4.375f, 9.375f, 0}, "start complete "},
        {"yoyo, for ever", kEver, Yoyo, Linear, {2.5f, 7.5f, 2.5f, 7.5f, 2.5f}, "start "},
        {"restart, for ever", kEver, Restart, Linear, {2.5f, 2.5f, 2.5f, 2.5f, 2.5f}, "start "},
    };
    // The last name differs from the field's because a binding called calls would hide the
    // fixture's string.
    for (const auto& [what, loops, type, ease, x, endCalls] : cases) {
        moved.SetLocalPosition(Vec3(0));
        calls.clear();
        Logged(TweenLocalMoveX(moved, 10, 1).SetLoops(loops, type).SetEase(ease), moved);
        RunSeconds(0.25);
        for (size_t second = 0; second < x.size(); ++second) {
            // Samples fall at 0.25 s, 1.25 s and so on. For the eased yoyo, 1 - 0.75 * 0.75 =
            // 0.4375 gives 4.375 going out; coming back the curve is read at 0.75, where 1 - 0.25
            // * 0.25 = 0.9375 gives 9.375.
            EXPECT_NEAR(moved.Position().x, x[second], 1e-3) << what << " in second " << second;
            RunSeconds(1);
        }
        EXPECT_EQ(calls, endCalls) << what;
        // Endless tweens would otherwise run on into the next case.
        Tween::KillAll(moved);
    }
}

TEST_F(Tweens, ATweenEndedBeforeItsFirstFrameRunsNoMoreThanItsEnd) {
    enum End { Killed, Completed, FirstFrame };
    // Cases start at x = 4 with scale 1, so two yoyo passes complete at 4 and three at 10.
    const struct {
        const char* what;
        std::function<Tween(Transform&)> make;
        End end;
        const char* calls;
        float x, scale;
    } cases[] = {
        {"a move, killed", [](Transform& t) { return TweenLocalMoveX(t, 10, 1); }, Killed, "", 4,
         1},
        {"a move, completed", [](Transform& t) { return TweenLocalMoveX(t, 10, 1); }, Completed,
         "start complete ", 10, 1},
        {"a move of no length", [](Transform& t) { return TweenLocalMoveX(t, 10, 0); }, FirstFrame,
         "start complete ", 10, 1},
        {"a yoyo there and back, completed",
         [](Transform& t) { return TweenLocalMoveX(t, 10, 1).SetLoops(2, LoopType::Yoyo); },
         Completed, "start complete ", 4, 1},
        {"a yoyo there, back and there, completed",
         [](Transform& t) { return TweenLocalMoveX(t, 10, 1).SetLoops(3, LoopType::Yoyo); },
         Completed, "start complete ", 10, 1},
        // Endless, it has no end to jump to: it stops where it stands.
        {"an endless loop, completed",
         [](Transform& t) { return TweenLocalMoveX(t, 10, 1).SetLoops(Tween::kForever); },
         Completed, "", 4, 1},
        {"a punch, killed", [](Transform& t) { return TweenPunchScale(t, Vec3(0.5f), 1); }, Killed,
         "", 4, 1},
        {"a punch, completed", [](Transform& t) { return TweenPunchScale(t, Vec3(0.5f), 1); },
         Completed, "start complete ", 4, 1},
    };
    for (const auto& [what, make, end, endCalls, x, scale] : cases) {
        moved.SetLocalPosition({4, 0, 0});
        calls.clear();
        Tween tween = Logged(make(moved), moved);
        if (end == FirstFrame)
            RunFrames();
        else
            tween.Kill(end == Completed);
        EXPECT_FALSE(tween.IsPlaying()) << what;
        // These 2 s would expose a callback or a write that comes late.
        RunSeconds(2);
        EXPECT_EQ(calls, endCalls) << what;
        EXPECT_EQ(moved.LocalPosition().x, x) << what;
        // Scale is not reset between cases, so a trace left by one would also fail those after it.
        EXPECT_EQ(moved.LocalScale().x, scale) << what;
    }
}

TEST_F(Tweens, ACallbackEndsWithItsOwnerAndATweenWithItsTarget) {
    GameObject& owner = GameObject::Create("Owner");
    Logged(TweenScale(moved, 2, 1).SetDelay(0.1f), owner);
    // It lasts 9 s, so it can only be over after 2 s because its target is gone.
    const Tween orphan = TweenScale(owner.transform(), 2, 9);
    Destroy(owner);
    RunSeconds(2);
    // The tween still reaches its end without the owner; only the callbacks fall silent.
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
    // At 3.25 s the endless shake is half way through its seventh pass of 0.5 s, so the position
    // is off zero. Killing it, even without completing, must take that offset away.
    EXPECT_NE(moved.Position(), Vec3(0));
    Tween::KillAll(moved);
    EXPECT_EQ(moved.Position(), Vec3(0));
    EXPECT_EQ(moved.LocalScale(), Vec3(1));
}

TEST_F(Tweens, APunchInTheMiddleOfAnotherLeavesNoTrace) {
    TweenPunchScale(moved, Vec3(0.2f), 0.4f, 1);
    RunSeconds(0.2);
    // This starts at the height of the first punch, with the scale at 1.2; taking that as the
    // value to return to would leave the object enlarged.
    TweenPunchScale(moved, Vec3(0.2f), 0.4f, 1);
    RunSeconds(1);
    EXPECT_EQ(moved.LocalScale(), Vec3(1));
}

} // namespace
