/*
 * Checks coroutine routines and delayed calls against the engine's clocks, and actions posted from
 * another thread. An Actor's routines append words to a string as they pass their waits, so the
 * string shows how far a chain of nested routines got. Starting a routine runs it up to its first
 * wait; after that only running frames moves it on.
 */
#include "platform/scene/Dispatcher.h"
#include "support/EngineTest.h"

#include <thread>

namespace {

struct Actor : Component {
    std::string done;
    // Has to be set by whoever starts StopSelf, which stops the chain through it.
    RoutineHandle handle;

    Routine Inner() {
        done += "inner ";
        co_await WaitSeconds{1};
    }

    Routine Outer() {
        co_await Inner();
        done += "game ";
        co_await WaitRealSeconds{1};
        done += "real ";
    }

    Routine StopSelf() {
        // The wait comes first because the routine begins inside StartRoutine, before the caller
        // has received the handle to store.
        co_await NextFrame{};
        handle.Stop();
        // Stopping does not cut off the code already running: this line is still reached, but the
        // awaiting routine is not resumed.
        done += "stopped ";
    }

    Routine AwaitStopSelf() {
        co_await StopSelf();
        done += "resumed ";
    }

    Routine Throw() {
        co_await EndOfFrame{};
        throw std::runtime_error("broken");
    }

    Routine AwaitThrow() {
        co_await Throw();
        done += "resumed ";
    }
};

using Routines = EngineTest;

TEST_F(Routines, RunAtOnceAndWaitOnTheirOwnClock) {
    Actor& actor = Spawn<Actor>();
    const RoutineHandle handle = actor.StartRoutine(actor.Outer());
    EXPECT_EQ(actor.done, "inner ");

    Time::SetScale(0.5f);
    // At half speed one game second takes 120 frames of 1/60 s, so 119 are just too few.
    RunFrames(119);
    EXPECT_EQ(actor.done, "inner ");
    RunFrames();
    EXPECT_EQ(actor.done, "inner game ");

    // Game time now stands still, and only the wait on real time can end.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(actor.done, "inner game real ");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, OneThatStopsItselfDoesNotResumeItsCaller) {
    Actor& actor = Spawn<Actor>();
    actor.handle = actor.StartRoutine(actor.AwaitStopSelf());
    RunFrames(3);
    EXPECT_EQ(actor.done, "stopped ");
}

TEST_F(Routines, AnExceptionEndsTheWholeChainAndIsReportedOnce) {
    Actor& actor = Spawn<Actor>();
    actor.StartRoutine(actor.AwaitThrow());
    RunFrames(3);
    // One report for the chain, though the exception passes through two routines.
    expectedCatches = 1;
    EXPECT_EQ(actor.done, "");
}

TEST_F(Routines, DeactivationEndsRoutinesAndDestructionEndsDelayedCalls) {
    Actor& actor = Spawn<Actor>();
    int calls = 0;
    actor.StartRoutine(actor.Outer());
    actor.CallLater(1, [&] { ++calls; });
    // Due after three seconds. The object is destroyed after two, so only the call due after one
    // second is counted.
    actor.CallLater(3, [&] { ++calls; });
    actor.gameObject().SetActive(false);
    actor.gameObject().SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(actor.done, "inner ");

    Destroy(actor.gameObject());
    RunSeconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Routines, TheDispatcherRunsAWorkersActionOnTheMainThread) {
    Dispatcher& dispatcher = Service<Dispatcher>();
    std::thread::id ranOn;
    std::thread([&] { dispatcher.Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    RunFrames();
    // A default thread id equals no running thread's, so this fails too if the action never ran.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace
