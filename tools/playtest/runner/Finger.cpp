/*
 * Plays touches and keys by feeding the Input service and running game frames between the events,
 * so that a press lasts for simulated time. AwaitTouchable polls FindTouchable once a frame and
 * returns a point fit for Tap or Stroke. When that wait runs out, WhyUntouchable goes through the
 * same conditions again to word the failure.
 */
#include "playtest/runner/Finger.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "platform/ui/UIQuery.h"
#include "platform/ui/UISystem.h"
#include "playtest/runner/Game.h"

#include <fmt/ranges.h>

namespace playtest {
namespace {

constexpr double kTapSeconds = 0.05;
/// Pixels a frame. A pulsing or bobbing button moves less; one that is sliding in moves more.
constexpr float kRestingSpeed = 1.5f;

// Looks at the screen as it is after the wait has failed. The order matters: each answer relies on
// the earlier checks having passed, so something visible and reachable can only have failed the
// test for movement.
std::string WhyUntouchable(const std::string& what) {
    const auto found = UIQuery::FindVisible(what);
    if (found.empty())
        return "it is not on screen; " + DescribeScreen();
    if (!Service<UISystem>().AcceptsInput())
        return "the UI is not taking input";
    if (UIQuery::IsReachable(found.front()))
        return "it never stopped moving";
    const GameObject* cover = UIQuery::HitTest(found.front().center);
    if (!cover)
        return "it does not take touches";
    return fmt::format("it is covered by \"{}\"; {}", cover->name, DescribeScreen());
}

} // namespace

std::optional<Vec2> FindTouchable(const std::string& what) {
    if (!Service<UISystem>().AcceptsInput())
        return std::nullopt;
    const auto found = UIQuery::FindVisible(what);
    if (found.empty() || !UIQuery::IsReachable(found.front()))
        return std::nullopt;
    return found.front().center;
}

Vec2 AwaitTouchable(Game& game, const std::string& what, double patience) {
    std::optional<Vec2> now;
    const auto isReady = [&] {
        // Keeps the last frame's position while taking this frame's. A frame in which the target
        // cannot be touched empties `now`, so two good frames in a row are needed again.
        const std::optional<Vec2> before = std::exchange(now, FindTouchable(what));
        return now && before && distance(*now, *before) < kRestingSpeed;
    };
    // The extra frame is there because two looks are needed: with a patience of 0 it still allows
    // one look, one frame and a second look.
    if (!game.WaitUntil(patience + 1.0 / Game::kFramesPerSecond, isReady))
        throw Failure(WhyUntouchable(what));
    return *now;
}

void Stroke(Game& game, Vec2 from, Vec2 to, double seconds) {
    // At least one frame passes between touch and lift, however short the stroke. A tap of 0.05 s
    // is held for 3 frames.
    const long frames = std::max(1L, std::lround(seconds * Game::kFramesPerSecond));
    Service<Input>().Push({.phase = TouchPhase::Began, .position = from});
    for (long frame = 1; frame <= frames; ++frame) {
        game.RunFrames();
        // With 3 frames the finger is at 1/3, 2/3 and then exactly at `to`, where it is lifted.
        const Vec2 position = glm::mix(from, to, static_cast<float>(frame) / frames);
        if (from != to)
            Service<Input>().Push({.phase = TouchPhase::Moved, .position = position});
    }
    Service<Input>().Push({.phase = TouchPhase::Ended, .position = to});
    // Lets the game handle the lift before the caller goes on.
    game.RunFrames();
}

void Tap(Game& game, Vec2 pixel) {
    Stroke(game, pixel, pixel, kTapSeconds);
}

void PressKey(Game& game, Key key, double seconds) {
    Service<Input>().SetKey(key, true);
    // Even a press of 0 seconds is held for 3 frames.
    game.Wait(std::max(seconds, kTapSeconds));
    Service<Input>().SetKey(key, false);
    game.RunFrames();
}

std::string DescribeScreen() {
    return fmt::format("the screen shows {}", UIQuery::VisibleTexts());
}

} // namespace playtest
