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

#include <fmt/format.h>

#include <sstream>

namespace bench {
namespace {

using playtest::Game;

constexpr double kLongestStart = 30; ///< Seconds.
const Vec3 kAvenueEnd(-2.6f, 0, 300);
/// The shop fronts of the avenue's west side, with the awnings overhead.
const Vec3 kShopFrontsEnd(-15.9f, 0, 300);
/// A suburb street's front gardens, between the trees and the houses' porches.
const Vec3 kGardensEnd(-356.6f, 0, 0);
/// Where a car that has backed into a wall goes next: up the avenue, or down the suburb street.
const Vec3 kUpTheAvenue(-2.6f, 0, -100);
const Vec3 kDownTheStreet(-371.7f, 0, 0);
constexpr double kShareReversing = 0.5; ///< Of a drive that backs into a wall and then leaves.

void FollowAvenue(Game& game, double seconds, float speed) {
    FollowLine(game, seconds, speed, kAvenueEnd);
}

void Cruise(Game& game, double seconds) {
    FollowAvenue(game, seconds, 70);
}

void WindowShop(Game& game, double seconds) {
    FollowLine(game, seconds, 45, kShopFrontsEnd);
}

void CrossGardens(Game& game, double seconds) {
    FollowLine(game, seconds, 40, kGardensEnd);
}

/// Backs into what stands behind, rests against it, and drives off towards `away`.
void BackAndLeave(Game& game, double seconds, Vec3 away) {
    Play(game, fmt::format("hold brake {}", seconds * kShareReversing));
    FollowLine(game, seconds * (1 - kShareReversing), 50, away);
}

void BackIntoShop(Game& game, double seconds) {
    BackAndLeave(game, seconds, kUpTheAvenue);
}

void BackIntoHouse(Game& game, double seconds) {
    BackAndLeave(game, seconds, kDownTheStreet);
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
    {"Shop awnings", "enter-city\nteleport -15.9 0.3 -170", WindowShop},
    {"Suburb gardens", "enter-city\nteleport -356.6 0.3 -108", CrossGardens},
    // Across the pavement, through a lamp post, into a shop front under its awning.
    {"Backing into a shop", "enter-city\nteleport -5 0.3 -161 90", BackIntoShop},
    // Up a drive, into the front of a house's garage under the eaves of its roof.
    {"Backing into a house", "enter-city\nteleport -364 0.3 -76 -90", BackIntoHouse},
};

} // namespace

void FollowLine(Game& game, double seconds, float speed, Vec3 end) {
    const Polyline line({playtest::PlayerCar().transform().Position(), end});
    playtest::Autopilot pilot(speed);
    game.WaitUntil(seconds, [&] {
        pilot.SteerAlong(line);
        return false;
    });
}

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

void EnterCity(Game& game, int car) {
    Play(game, fmt::format(R"(
        pref TIME_TO_SHOW_POPUP_MISSON 9999
        pref TimeShowInterCity 9999
        skip-intro
        give car {})",
                           car));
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
