#pragma once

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
/// Takes a returning player with a fast car to the city. No offer or ad break will stop them.
void EnterCity(playtest::Game& game);
/// Draws what the game shows now, and waits until that is really done.
void DrawAndFinish(playtest::Game& game);

} // namespace bench
