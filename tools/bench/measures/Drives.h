#pragma once

#include "platform/core/Math.h"
#include "playtest/runner/Game.h"

#include <span>

/// The stretches of play that are measured.
namespace bench {

struct Drive {
    const char* name;
    const char* start; ///< Playtest commands that leave the car ready to be driven.
    void (*run)(playtest::Game&, double seconds);
};

std::span<const Drive> AllDrives();
const Drive& DowntownDrive();

void Play(playtest::Game& game, const std::string& script);
/// Takes a returning player with a fast car, or with car number `car`, to the city. No offer or
/// ad break will stop them.
void EnterCity(playtest::Game& game, int car = 10);
/// Steers the car for `seconds` along a straight line from where it is to `end`, at up to `speed`
/// km/h.
void FollowLine(playtest::Game& game, double seconds, float speed, Vec3 end);
/// Draws what the game shows now, and waits until that is really done.
void DrawAndFinish(playtest::Game& game);

} // namespace bench
