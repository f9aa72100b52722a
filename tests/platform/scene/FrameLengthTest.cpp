/*
 * Feeds the engine frames of uneven length and checks the clocks, the physics steps and the frames
 * on which waiting routines resume. A test case begins with Relaunch(), which gives it fresh
 * clocks, and one ordinary frame of a sixtieth of a second that the expected times include. Game
 * time takes at most 0.1 seconds from a frame, while real time takes all of it.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <numeric>
#include <vector>

namespace {

using FrameLengths = EngineTest;

/// Counts the physics steps and adds up the time that the per-frame steps are given.
struct Stepper : Component {
    int fixedSteps = 0;
    double updateTime = 0;

    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { updateTime += Time::Delta(); }
};

TEST_F(FrameLengths, AStallCountsAsATenthOfASecondOfGameTime) {
    const struct {
        std::vector<double> frames; ///< Real seconds each.
        float scale;
        // The cap applies before the scale. In the third case 0.25 counts as 0.1, so 0.007 + 0.033
        // + 0.1 + 0.004 + 0.1 = 0.244; in the last, (0.1 + 0.04) * 0.5 = 0.07.
        double gameSeconds; ///< A frame counts for a tenth of a second at most.
    } cases[] = {
        {{0.5}, 1, 0.1},
        {{3.0, 1.0 / 60}, 1, 0.1 + 1.0 / 60},
        {{0.007, 0.033, 0.25, 0.004, 0.1}, 1, 0.244},
        {{1.0, 0.04}, 0.5f, 0.07},
    };
    for (const auto& [frames, scale, gameSeconds] : cases) {
        Relaunch();
        Stepper& stepper = Spawn<Stepper>();
        RunFrames();
        // Set after the ordinary frame, so that frame counts in full at any scale.
        Time::SetScale(scale);
        for (const double seconds : frames)
            engine->Frame(seconds);

        const std::string label = testing::PrintToString(frames);
        const double realSeconds = std::accumulate(frames.begin(), frames.end(), 0.0);
        EXPECT_NEAR(Time::RealNow(), 1.0 / 60 + realSeconds, 1e-9) << label;
        EXPECT_NEAR(Time::Now(), 1.0 / 60 + gameSeconds, 1e-6) << label;
        EXPECT_NEAR(stepper.updateTime, Time::Now(), 1e-5) << label;
        // Counted over the whole run, so a remainder shorter than a step has to be carried from
        // frame to frame and not dropped.
        EXPECT_EQ(stepper.fixedSteps, std::floor(Time::Now() / Time::kFixedStep)) << label;
    }
}

TEST_F(FrameLengths, AWaitEndsOnTheFirstFrameThatReachesIt) {
    struct Waiter : Component {
        // Stays -1 if the wait never ends, which makes the difference below negative and fails the
        // case.
        long resumedAt = -1;

        Routine Wait(bool real, float seconds) {
            if (real)
                co_await WaitRealSeconds{seconds};
            else
                co_await WaitSeconds{seconds};
            resumedAt = Time::FrameCount();
        }
    };
    const struct {
        std::vector<double> frames;
        bool real;
        float seconds;
        // In the first case the game time reaches 0.23 after three frames and 0.31 after four, so
        // a wait of 0.3 ends on the fourth. In real time 0.2 + 0.2 is already enough on the
        // second.
        long resumedAt; ///< Counted from the frame before the first of `frames`.
    } cases[] = {
        {{0.1, 0.09, 0.04, 0.08, 0.3}, false, 0.3f, 4},
        {{0.2, 0.2, 2.0, 0.01}, false, 0.3f, 3}, // A stall counts as a tenth.
        {{0.2, 0.2, 2.0, 0.01}, true, 0.3f, 2},
        {{1.0 / 144, 1.0 / 30, 1.0 / 144}, false, 0.04f, 2},
        {{0.25, 0.25}, true, 0, 1},
    };
    for (const auto& [frames, real, seconds, resumedAt] : cases) {
        Relaunch();
        Waiter& waiter = Spawn<Waiter>();
        RunFrames();
        const long start = Time::FrameCount();
        waiter.StartRoutine(waiter.Wait(real, seconds));
        for (const double frame : frames)
            engine->Frame(frame);
        EXPECT_EQ(waiter.resumedAt - start, resumedAt)
            << (real ? "real " : "game ") << seconds << " s over "
            << testing::PrintToString(frames);
    }
}

// A wait of zero seconds is due the moment it begins, so it could end within the same frame.
// Starting the routines from Update() puts them in the middle of a frame, and all three kinds of
// wait must hold until the next one.
TEST_F(FrameLengths, AWaitBegunInAFrameIsNotDueInThatFrame) {
    struct Starter : Component {
        std::vector<long> resumedAt;
        long startedAt = -1;

        void Update() override {
            // Update() runs again on later frames, and the routines are to be started once.
            if (startedAt >= 0)
                return;
            startedAt = Time::FrameCount();
            StartRoutine(AfterNextFrame());
            StartRoutine(AfterNoGameTime());
            StartRoutine(AfterNoRealTime());
        }
        Routine AfterNextFrame() {
            co_await NextFrame{};
            resumedAt.push_back(Time::FrameCount());
        }
        Routine AfterNoGameTime() {
            co_await WaitSeconds{0};
            resumedAt.push_back(Time::FrameCount());
        }
        Routine AfterNoRealTime() {
            co_await WaitRealSeconds{0};
            resumedAt.push_back(Time::FrameCount());
        }
    };
    Starter& starter = Spawn<Starter>();
    // The frame of 0.5 seconds shows that a stall does not alter the count either.
    for (const double seconds : {1.0 / 60, 0.5, 1.0 / 60})
        engine->Frame(seconds);
    ASSERT_GE(starter.startedAt, 0);
    EXPECT_EQ(starter.resumedAt, std::vector<long>(3, starter.startedAt + 1));
}

} // namespace
