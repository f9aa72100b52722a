#include "bench/measures/Drives.h"

#include "city/GameManager.h"
#include "data/PlayerPreb.h"
#include "host/Display.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/VehicleController.h"
#include "playtest/runner/Autopilot.h"
#include "playtest/runner/MissionDriver.h"
#include "playtest/runner/Objects.h"
#include "playtest/runner/Script.h"

#include <sstream>

namespace bench {
namespace {

using playtest::Game;

constexpr double kLongestStart = 30; ///< Seconds.
const Vec3 kAvenueEnd(-2.6f, 0, 300);

void FollowAvenue(Game& game, double seconds, float speed) {
    const Polyline avenue({playtest::PlayerCar().transform().Position(), kAvenueEnd});
    playtest::Autopilot pilot(speed);
    game.WaitUntil(seconds, [&] {
        pilot.SteerAlong(avenue);
        return false;
    });
}

void Cruise(Game& game, double seconds) {
    FollowAvenue(game, seconds, 70);
}

/// Fast enough for the speed effects, and slow enough for the police to keep up.
void Flee(Game& game, double seconds) {
    FollowAvenue(game, seconds, 110);
    if (GameManager::Instance->numberPoliceOn < PlayerPreb::WantedStars())
        throw playtest::Failure("the police did not all join the chase");
}

constexpr Drive kDrives[] = {
    {"Downtown traffic", "enter-city\nteleport -2.6 0.2 -170", Cruise},
    // The police wait ten seconds after a load.
    {"Five-star chase", "pref WantedStar 5\nload BigCity\nwait 11", Flee},
    {"Mega ramp", "mission MegaRamp 20", playtest::DriveOnwards},
    {"Robber chase", "mission RopeBank 9", playtest::DriveOnwards},
    {"Taxi", "mission Shipper 5", playtest::DriveOnwards},
    {"Time trial", "mission Rada 5", playtest::DriveOnwards},
    {"Zigzag", "mission ZigZag 5", playtest::DriveOnwards},
};

} // namespace

std::span<const Drive> AllDrives() {
    return kDrives;
}

const Drive& DowntownDrive() {
    return kDrives[0];
}

void Play(Game& game, const std::string& script) {
    std::istringstream lines(script);
    playtest::RunScript(game, lines, "bench");
}

void EnterCity(Game& game) {
    Play(game, R"(
        pref TIME_TO_SHOW_POPUP_MISSON 9999
        pref TimeShowInterCity 9999
        skip-intro
        give car 10)");
    // As in the game's own loop, the city's first frame is drawn behind the splash.
    game.WaitUntil(kLongestStart, [] { return Camera::Main() != nullptr; });
    DrawAndFinish(game);
    Play(game, "enter-city");
}

void DrawAndFinish(Game& game) {
    game.display().Draw();
    game.display().renderer.Finish();
}

} // namespace bench
