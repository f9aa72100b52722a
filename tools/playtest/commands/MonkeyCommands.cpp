/*
 * Plays at random for a given time, checking after each action that the game is still sound. All
 * chance comes from the game's one random stream, so the order of draws is part of what a seed
 * reproduces. An action may leave driving keys down for the ones that follow, and they are
 * released when the run ends normally.
 */
#include "playtest/commands/Command.h"

#include "data/progress/UserDataManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/UIQuery.h"
#include "playtest/runner/Finger.h"
#include "playtest/runner/Prompts.h"

namespace playtest {
namespace {

/// Seconds. Chance alone gets the monkey out of any menu sooner than this.
constexpr long kLongestDetour = 900;

Vec2 Anywhere(RandomStream& random) {
    return Vec2{random.Value(), random.Value()} * Service<Screen>().Size();
}

Vec2 AnyControl(RandomStream& random) {
    const auto controls = UIQuery::Tappables();
    // With nothing to tap there is no index to draw, so any point of the screen will do.
    if (controls.empty())
        return Anywhere(random);
    return controls[random.Range(0, static_cast<int>(controls.size()))].center;
}

/// The keys stay as they are through whatever the monkey does next.
void ChangeDrivingKeys(RandomStream& random) {
    // Throttle is down about four times in five and each other key about one in seven, so the car
    // mostly keeps moving.
    for (Key key : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Space, Key::Shift})
        Service<Input>().SetKey(key, random.Chance(key == Key::Up ? 0.8f : 0.15f));
}

void DoSomething(Game& game) {
    RandomStream& random = game.random();
    // The thresholds add up: below 40 is a 40% share, 40 to 49 is 10%, and 67 to 99 leaves 33% for
    // driving.
    const int roll = random.Range(0, 100);
    if (roll < 40) {
        Tap(game, AnyControl(random));
    } else if (roll < 50) {
        const Vec2 pixel = AnyControl(random);
        for (int left = random.Range(2, 6); left > 0; --left)
            Stroke(game, pixel, pixel, 0);
    } else if (roll < 55) {
        Tap(game, Anywhere(random));
    } else if (roll < 62) {
        // Drawn in a statement of its own, because C++ does not fix the order in which call
        // arguments are evaluated.
        const Vec2 from = AnyControl(random);
        Stroke(game, from, Anywhere(random), 0.3);
    } else if (roll < 65) {
        PressKey(game, Key::Back, 0);
    } else if (roll < 67) {
        // 90000 seconds are 25 hours, so the long pause always crosses a midnight.
        game.Background(random.Chance(0.2f) ? 90000 : random.Range(1, 120));
    } else {
        ChangeDrivingKeys(random);
        game.Wait(random.Range(0.3f, 2.0f));
    }
    game.Wait(random.Range(0.0f, 0.4f));
}

void CheckBalance() {
    // There may be no progress object yet, and then there is nothing to check.
    const auto& progress = UserDataManager::Instance;
    if (progress && (progress->GetUserCoin() < 0 || progress->GetUserGem() < 0))
        throw Failure("the balance is negative");
}

void Monkey(Game& game, Arguments& arguments) {
    const double lastFrame = Time::FrameCount() + arguments.Seconds() * Game::kFramesPerSecond;
    long lastDrivable = Time::FrameCount();
    while (Time::FrameCount() < lastFrame) {
        DoSomething(game);
        CheckBalance();
        if (CanDrive())
            lastDrivable = Time::FrameCount();
        // Counted in frames since the car could last be driven: at 60 a second, 900 seconds are
        // 54000 frames.
        if (Time::FrameCount() - lastDrivable > kLongestDetour * Game::kFramesPerSecond)
            throw Failure("no touch leads back to the road; " + DescribeScreen());
    }
    Service<Input>().ReleaseAll();
}

} // namespace

Commands MonkeyCommands() {
    return {
        {"monkey", "S", "random touches, driving and pauses; fails if it gets trapped", Monkey}};
}

} // namespace playtest
