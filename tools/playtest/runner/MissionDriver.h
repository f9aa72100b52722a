#pragma once

namespace playtest {

class Game;

/// Drives along the running mission's racing line until the mission ends or `seconds` are up.
void DriveOnwards(Game& game, double seconds);
/// The same, but throws a Failure unless it ends in a win.
void DriveToWin(Game& game, double seconds);

} // namespace playtest
