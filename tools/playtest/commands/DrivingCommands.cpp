/*
 * Moves the player's car by held keys, by an autopilot or by placing it directly. Handlers act
 * through the shared input, the car or the autopilot, and then let the game run so that the effect
 * takes place. Driving to an object is a loop of short waits, with steering done inside the wait
 * and deadlines and prompts handled between waits.
 */
#include "playtest/commands/Command.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/VehicleController.h"
#include "playtest/runner/Autopilot.h"
#include "playtest/runner/Finger.h"
#include "playtest/runner/MissionDriver.h"
#include "playtest/runner/Objects.h"
#include "playtest/runner/Prompts.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

namespace playtest {
namespace {

constexpr double kLongestDrive = 240; ///< Seconds.
constexpr float kCitySpeed = 90;      ///< km/h.
// Beyond this distance from the target, prompts are dismissed; within it they are left alone.
constexpr float kNearMetres = 15;
constexpr float kArrivedMetres = 2.5f;

void Hold(Game& game, Arguments& arguments) {
    static const std::map<std::string, Key> kControls{
        {"throttle", Key::Up}, {"brake", Key::Down},      {"left", Key::Left},
        {"right", Key::Right}, {"handbrake", Key::Space}, {"nitro", Key::Shift}};
    std::istringstream names(arguments.Text());
    // `throttle+left` is split at the plus sign, so both keys are down together before any time
    // passes.
    for (std::string name; std::getline(names, name, '+');) {
        if (!kControls.contains(name))
            throw Failure("the controls are throttle, brake, left, right, handbrake and nitro");
        Service<Input>().SetKey(kControls.at(name), true);
    }
    game.Wait(arguments.Seconds());
    Service<Input>().ReleaseAll();
}

// Returns once the car is within 2.5 m of the target, or once the target is gone or inactive.
// Throws a Failure when the time runs out first.
void DriveTo(Game& game, Ref<GameObject> target, double seconds) {
    // Optional, so that the autopilot can be built anew in place when its car has been replaced.
    std::optional<Autopilot> pilot(std::in_place, kCitySpeed);
    const auto steer = [&] {
        // A pickup is collected, and a garage door changes the scene, before the car gets there.
        if (!target || !target->IsActiveInHierarchy())
            return true;
        if (!pilot->HasCar()) // A repair point replaces it.
            pilot.emplace(kCitySpeed);
        pilot->SteerTo(target->transform().Position());
        return pilot->DistanceTo(target->transform().Position()) < kArrivedMetres;
    };

    const double giveUp = Time::RealNow() + seconds;
    // The condition steers as well as tests. Each wait lasts at most a second, so the deadline and
    // the prompts are looked at only when a wait ends without arrival.
    while (!game.WaitUntil(1, steer)) {
        if (Time::RealNow() > giveUp)
            throw Failure(fmt::format("still {:.0f} m away; {}",
                                      pilot->DistanceTo(target->transform().Position()),
                                      DescribeScreen()));
        // An offer that is left alone accepts itself, but one made by the target is what we came
        // for.
        if (pilot->DistanceTo(target->transform().Position()) > kNearMetres)
            DismissPrompt(game);
    }
}

void Drive(Game& game, Arguments& arguments) {
    const std::string goal = arguments.Text();
    // Read before the goal is examined, so `finish`, `on` and an object name all accept the same
    // optional time, 240 seconds by default.
    const double seconds = arguments.Seconds(kLongestDrive);
    if (goal == "finish")
        DriveToWin(game, seconds);
    else if (goal == "on")
        DriveOnwards(game, seconds);
    else
        DriveTo(game, ObjectNamed(goal), seconds);
}

void Teleport(Game& game, Arguments& arguments) {
    VehicleController& car = PlayerCar();
    if (arguments.NextIsNumber()) {
        const Vec3 position = arguments.Vector();
        const double yaw = arguments.Left() > 0 ? arguments.Number() : 0;
        car.transform().SetPose(position, FromEuler({0, yaw, 0}));
    } else {
        const Transform& place = ObjectNamed(arguments.Text()).transform();
        // Only the heading is taken from the place. Pitch and roll become zero, so the car stands
        // level even at a tilted object.
        car.transform().SetPose(place.Position(), FromEuler({0, ToEuler(place.Rotation()).y, 0}));
    }
    // A new pose does not by itself stop a moving body, so both velocities are cleared before the
    // next frames run.
    car.rigidBody().SetVelocity(Vec3(0));
    car.rigidBody().SetAngularVelocity(Vec3(0));
    game.RunFrames(2);
}

} // namespace

Commands DrivingCommands() {
    return {
        {"hold", "CONTROL+CONTROL S", "holds any of throttle brake left right handbrake nitro",
         Hold},
        {"drive", "X|finish|on [S]",
         "an autopilot drives to the object X, wins the mission, or plays S of it", Drive},
        {"teleport", "X | x y z [YAW]", "puts the car at an object or a place", Teleport},
    };
}

} // namespace playtest
