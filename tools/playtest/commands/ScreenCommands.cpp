/*
 * Gives scripts a finger, a few keys and eyes for the UI. Most touch commands first wait for a
 * named control to become touchable, which yields a pixel, and then tap or stroke there. Words are
 * taken from the line in the order they are written, so handlers read the name into a variable or
 * finish the wait before they ask for numbers. Waits that run out become a Failure, except where a
 * control is optional.
 */
#include "playtest/commands/Command.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "platform/ui/UIQuery.h"
#include "playtest/runner/Finger.h"

#include <fmt/ranges.h>

#include <map>

namespace playtest {
namespace {

// The height of the UI canvas in its own units, by which drags are scaled to the real screen.
constexpr float kCanvasHeight = 1080;

void AwaitVisibility(Game& game, Arguments& arguments, bool visible) {
    const std::string what = arguments.Text();
    // One test serves both ways: when `visible` is true the list must not be empty, and when it is
    // false it must be.
    if (!game.WaitUntil(arguments.Seconds(kPatience),
                        [&] { return UIQuery::FindVisible(what).empty() != visible; }))
        throw Failure((visible ? "it never showed; " : "it stayed; ") + DescribeScreen());
}

void TapNamed(Game& game, Arguments& arguments) {
    // Taken first, since a call that read both words as arguments could evaluate them in either
    // order.
    const std::string what = arguments.Text();
    Tap(game, AwaitTouchable(game, what, arguments.Seconds(kPatience)));
}

void TapIfThere(Game& game, Arguments& arguments) {
    const std::string what = arguments.Text();
    // Running out of time is no failure here: the script simply goes on to its next line.
    if (game.WaitUntil(arguments.Seconds(1), [&] { return FindTouchable(what).has_value(); }))
        Tap(game, AwaitTouchable(game, what, kPatience));
}

void TapAt(Game& game, Arguments& arguments) {
    // Braces evaluate from left to right, so X is read before Y. On a 1920 by 1080 screen, `0.5
    // 0.5` is pixel 960, 540.
    const Vec2 place{arguments.Number(), arguments.Number()};
    Tap(game, place * Service<Screen>().Size());
}

void Mash(Game& game, Arguments& arguments) {
    // The place is looked up once, so the touches go on at the same pixel even if the control
    // moves or vanishes meanwhile. A count of zero or less touches nothing.
    const Vec2 pixel = AwaitTouchable(game, arguments.Text(), kPatience);
    for (int left = arguments.Integer(); left > 0; --left)
        Stroke(game, pixel, pixel, 0);
}

void Press(Game& game, Arguments& arguments) {
    const Vec2 pixel = AwaitTouchable(game, arguments.Text(), kPatience);
    // Has no default, so a line without a duration is a Failure.
    Stroke(game, pixel, pixel, arguments.Seconds());
}

void Drag(Game& game, Arguments& arguments) {
    const Vec2 from = AwaitTouchable(game, arguments.Text(), kPatience);
    const Vec2 by{arguments.Number(), arguments.Number()};
    // On a screen 720 pixels high a unit is two thirds of a pixel, so `0 300` drags 200 pixels up.
    const float pixelsPerUnit = Service<Screen>().Size().y / kCanvasHeight;
    Stroke(game, from, from + by * pixelsPerUnit, arguments.Seconds(0.4));
}

void PressNamedKey(Game& game, Arguments& arguments) {
    static const std::map<std::string, Key> kKeys{
        {"up", Key::Up},       {"down", Key::Down},   {"left", Key::Left}, {"right", Key::Right},
        {"space", Key::Space}, {"shift", Key::Shift}, {"back", Key::Back}};
    const auto key = kKeys.find(arguments.Text());
    if (key == kKeys.end())
        throw Failure("the keys are up, down, left, right, space, shift and back");
    PressKey(game, key->second, arguments.Seconds(0));
}

void ListButtons(Game& game, Arguments&) {
    std::vector<std::string> names;
    // Names may repeat, as one is printed for each tappable object.
    for (const UIQuery::Found& found : UIQuery::Tappables())
        names.push_back(found.object->name);
    *game.options().output << fmt::format("{}", names) << std::endl;
}

void CheckTextFits(Game&, Arguments&) {
    if (const auto texts = UIQuery::OverflowingTexts(); !texts.empty())
        throw Failure(fmt::format("these stick out: {}", texts));
}

} // namespace

Commands ScreenCommands() {
    return {
        {"see", "\"X\" [S]", "waits for a visible text containing X, or an object named X",
         [](Game& game, Arguments& arguments) { AwaitVisibility(game, arguments, true); }},
        {"gone", "\"X\" [S]", "waits until there is none",
         [](Game& game, Arguments& arguments) { AwaitVisibility(game, arguments, false); }},
        {"tap", "\"X\" [S]", "waits for it, then touches its centre; fails if it stays covered",
         TapNamed},
        {"tap-if", "\"X\" [S]", "taps it only if it turns up within S (1)", TapIfThere},
        {"tap-at", "X Y", "taps a point; 0 0 is the bottom left corner, 1 1 the top right", TapAt},
        {"mash", "\"X\" N", "taps its place N times, as fast as can be", Mash},
        {"press", "\"X\" S", "keeps a finger on it", Press},
        {"drag", "\"X\" DX DY [S]", "drags from its centre by canvas units, y up", Drag},
        {"key", "NAME [S]", "presses up, down, left, right, space, shift or back", PressNamedKey},
        {"buttons", "", "prints the names of all that can be tapped", ListButtons},
        {"fits", "", "fails if a visible text sticks out of its rectangle", CheckTextFits},
    };
}

} // namespace playtest
