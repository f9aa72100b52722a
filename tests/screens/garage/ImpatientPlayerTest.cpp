/*
 * Drums on the garage with random touches and checks that the player ends in one consistent place:
 * a single garage screen, or the road with none. Each round loads the garage again if the last
 * burst left it, clears the history, fires a burst, waits for it to settle and then asserts. The
 * test parameter seeds the generator, and the names that were touched go into the failure trace,
 * so a bad sequence can be followed.
 */
#include "GarageTest.h"

#include "Base/ui/UIAnim.h"
#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIQuery.h"
#include "playtest/runner/Finger.h"
#include "playtest/runner/Prompts.h"

#include <fmt/ranges.h>

#include <random>

namespace {

/// Drums on the garage with two fingers and the Back key, and lets it settle after each burst.
class ImpatientPlayerTest : public GarageTest, public testing::WithParamInterface<int> {
protected:
    size_t Below(size_t count) { return m_chance() % count; }

    void TouchWithTwoFingers() {
        const auto controls = UIQuery::Tappables();
        if (controls.empty())
            return;
        // The two picks are independent, so both fingers may land on the same control.
        const UIQuery::Found targets[] = {controls[Below(controls.size())],
                                          controls[Below(controls.size())]};
        history.push_back(targets[0].object->name + "+" + targets[1].object->name);
        // Both fingers go down before a frame runs and both lift before the next, so the game
        // meets two presses in one frame.
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            for (const int finger : {0, 1})
                Service<Input>().Push(
                    {.finger = finger, .phase = phase, .position = targets[finger].center});
            game.RunFrames();
        }
    }

    void Burst() {
        // A touch may leave the garage, and the burst then stops short.
        for (int i = 0; i < 3 && GaraManager::Instance; ++i) {
            if (Below(5) == 0) {
                history.emplace_back("Back key");
                playtest::PressKey(game, Key::Back, 0);
            } else {
                TouchWithTwoFingers();
            }
            game.RunFrames(Below(20));
        }
    }

    /// Sits through any video, and any new-car sequence.
    void Settle() {
        game.Wait(0.7);
        if (!UIQuery::FindVisible("RewardedAd").empty())
            WatchVideo();
        game.WaitUntil(8, [] { return !ScreensUp().empty() || !GaraManager::Instance; });
        game.Wait(0.7);
    }

    // Looks at direct children of the UI root that are active themselves and carry a UIAnim, so a
    // panel nested inside a screen is not counted.
    static std::vector<std::string> ScreensUp() {
        std::vector<std::string> names;
        for (const auto& child : UIInstance::Instance->gameObject().Children())
            if (child->GetComponent<UIAnim>() && child->IsActiveSelf())
                names.push_back(child->name);
        return names;
    }

    std::vector<std::string> history;

private:
    std::mt19937 m_chance{static_cast<unsigned>(GetParam())};
};

TEST_P(ImpatientPlayerTest, IsAlwaysLeftWithOneScreenOrTheRoad) {
    Play("give coins 30000\ngive gems 300\npref LastDailyClaim 2026-01-30T08:00");
    for (int burst = 0; burst < 25; ++burst) {
        if (!GaraManager::Instance)
            Play("load Garage\nwait 0.1");
        history.clear();
        Burst();
        Settle();
        SCOPED_TRACE(fmt::format("burst {}: {} left {}", burst, history, ScreensUp()));
        ASSERT_EQ(ScreensUp().size(), GaraManager::Instance ? 1u : 0u);
        ASSERT_EQ(Time::Scale(), 1);
        ASSERT_EQ(UIInstance::Instance->layerBlack->color.a, 0);
        ASSERT_TRUE(GaraManager::Instance || playtest::CanDrive());
    }
}

// The range excludes its end, so the seeds are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Seeds, ImpatientPlayerTest, testing::Range(0, 3));

} // namespace
