#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>

enum class Key;

/// A player's hands. All of it goes through the engine's input and the UI's real hit testing.
/// Positions are screen pixels.
namespace playtest {

class Game;

/// The centre of the visible object or text `what`, when a touch there would reach it now.
std::optional<Vec2> FindTouchable(const std::string& what);

/// Waits until `what` can be touched and has stopped sliding. Throws a Failure that says why not.
Vec2 AwaitTouchable(Game& game, const std::string& what, double patience);

/// Puts a finger down, moves it evenly for `seconds`, and lifts it.
void Stroke(Game& game, Vec2 from, Vec2 to, double seconds);
void Tap(Game& game, Vec2 pixel);
void PressKey(Game& game, Key key, double seconds);

/// All visible text on one line, for a message about something that is not there.
std::string DescribeScreen();

} // namespace playtest
