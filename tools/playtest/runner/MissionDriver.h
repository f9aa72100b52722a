#pragma once

namespace playtest {

class Game;

/// Drives the running mission until it is won. Throws a Failure when it is lost or takes longer
/// than `seconds`.
///
/// A level that leaves the streets shows the way with a node "racing_line", whose children are the
/// points to pass, in order.
void DriveToWin(Game& game, double seconds);

} // namespace playtest
