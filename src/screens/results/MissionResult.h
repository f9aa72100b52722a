#pragma once

/// The steps that winning and losing a mission share.
namespace MissionResult {

/// Whether the win or the lose screen is up. One run has one result.
bool IsShown();

/// Makes the car unbreakable, stops the clock and the police, hides the HUD and shows the ad that
/// stands beside the result.
void StopMission();

/// The saved level of the mission being played, and one step on from it.
int Level();
void RaiseLevel();

/// Counts the mission toward the daily goal of its kind and the daily achievement.
void CountPlayed();

/// The tenth that is added to every reward, in steps of ten coins.
inline int BonusFor(int reward) {
    return reward / 100 * 10;
}

void LoadNextLevel();
/// To the free city, or to the garage while the player has yet to choose a first car.
void Leave();

} // namespace MissionResult
