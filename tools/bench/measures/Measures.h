#pragma once

#include "playtest/runner/Game.h"

#include <optional>
#include <string>
#include <vector>

/// Each measure prints its part of the table, and throws when the game did not play as planned.
namespace bench {

struct Options {
    playtest::Options game;
    std::vector<int> qualities{2, 1};
    double seconds = 8; ///< Of each drive.
    std::string only;
    std::filesystem::path pictures;
    std::filesystem::path frameLines;        ///< Where each frame's figures go, if anywhere.
    int jobs = 1;                            ///< Processes that share the rows of `camera`.
    std::optional<std::pair<int, int>> part; ///< Which of how many shares this process plays.
    std::vector<std::string> command;        ///< How this program was started.
};

/// "K/N", with K below N, as two numbers.
std::optional<std::pair<int, int>> ParsePart(const std::string& text);
/// Those that this process may run on.
int CoresAvailable();

/// Whole frames: simulated, drawn and waited for, one after the other.
void MeasureFrames(const Options& options);
/// Frames that are not drawn, with more and more traffic and props.
void MeasureSimulation(const Options& options);
/// The game's own loop on the wall clock, from the start of this process until it is minimised.
void MeasureStartUp(const Options& options);
void MeasureLoads(const Options& options);
void MeasureMemory(const Options& options);
/// How well the chase camera shows the car in every level and along the city's shop fronts.
void MeasureCamera(const Options& options);

} // namespace bench
