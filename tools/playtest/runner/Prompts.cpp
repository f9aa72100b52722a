/*
 * Finds the button that leads on from the current screen and taps it, until the car can be driven.
 * WayOnward picks the button, DismissPrompt taps it, and TapThroughToDriving repeats this while
 * CanDrive says no. HUD controls are kept apart throughout: they show that driving is possible and
 * are never taken for a prompt.
 */
#include "playtest/runner/Prompts.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIQuery.h"
#include "platform/ui/UISystem.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "playtest/runner/Finger.h"
#include "playtest/runner/Game.h"
#include "screens/hud/UIGamePlayManager.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr double kLongestWay = 120; ///< Seconds of start-up, ads and cut scenes.
constexpr double kSecondsBetweenLooks = 0.25;

/// The buttons that lead on from a screen which the Back key does not close.
constexpr const char* kOnwardButtons[] = {"ConsentAccept", "CONFIRM", "Continue",
                                          "CONTINUE",      "CLAIM",   "OK"};

// Climbs the parents until it meets the HUD's root object. Running out of parents, or having no
// HUD, gives false.
bool IsOnHud(const GameObject* object) {
    const auto& hud = UIGamePlayManager::Instance;
    return hud && object && (object == &hud->gameUi->gameObject() || IsOnHud(object->Parent()));
}

std::optional<Vec2> WayOnward() {
    std::vector<UIQuery::Found> controls = UIQuery::Tappables();
    // On the HUD, Back is the pause button.
    std::erase_if(controls, [](const UIQuery::Found& control) { return IsOnHud(control.object); });
    // Names are the outer loop, so their order in the list decides, not the order of controls on
    // screen: with both "Continue" and "OK" showing, "Continue" wins. Back buttons are tried only
    // when none of the names is there.
    for (const char* name : kOnwardButtons) {
        for (const UIQuery::Found& control : controls) {
            if (control.object->name == name)
                return control.center;
        }
    }
    for (const UIQuery::Found& control : controls) {
        if (const auto* button = control.object->GetComponent<Button>(); button && button->isBack)
            return control.center;
    }
    return std::nullopt;
}

} // namespace

bool CanDrive() {
    const auto& car = Service<VehicleRegistry>().activePlayerVehicle;
    // Any time scale other than 1 counts as not drivable, so a paused or slowed game does not
    // pass.
    return car && car->IsControllable() && Time::Scale() == 1 &&
           std::ranges::any_of(UIQuery::Tappables(), IsOnHud, &UIQuery::Found::object);
}

void DismissPrompt(Game& game) {
    if (const std::optional<Vec2> way = WayOnward(); way && Service<UISystem>().AcceptsInput())
        Tap(game, *way);
}

void TapThroughToDriving(Game& game, double steadySeconds) {
    const double giveUp = Time::RealNow() + kLongestWay;
    // The limit is tested between rounds only, so the last round may run past it.
    while (Time::RealNow() < giveUp) {
        // Here a false result is the success: in all of `steadySeconds` there was no moment when
        // the car could not be driven. If it cannot be driven now, the wait ends at once without
        // running a frame.
        if (!game.WaitUntil(steadySeconds, [] { return !CanDrive(); }))
            return;
        DismissPrompt(game);
        // Gives the game up to 15 frames to move on, fewer if driving becomes possible. Without
        // it, a screen with nothing to tap would keep the loop turning with no frame run.
        game.WaitUntil(kSecondsBetweenLooks, CanDrive);
    }
    throw Failure("the car could never be driven; " + DescribeScreen());
}

} // namespace playtest
