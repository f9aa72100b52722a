#pragma once

/// Getting past whatever stands between the player and the road.
namespace playtest {

class Game;

/// True while the driving controls are on screen, uncovered, and the car obeys them.
bool CanDrive();

/// Turns down, closes or confirms the panel in front, if there is one.
void DismissPrompt(Game& game);

/// Dismisses prompts until the car could be driven for `steadySeconds` on end. Throws a Failure.
void TapThroughToDriving(Game& game, double steadySeconds);

} // namespace playtest
