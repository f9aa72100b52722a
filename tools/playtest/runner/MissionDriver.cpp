/*
 * Drives the current mission by steering an Autopilot along the rest of its racing line, one frame
 * at a time. DriveOnwards returns quietly whether the mission ended, the car went or time ran out.
 * DriveToWin calls it and then judges the result from the game state.
 */
#include "playtest/runner/MissionDriver.h"

#include "Base/state/GameStateManager.h"
#include "city/GameManager.h"
#include "city/missions/LevelManager.h"
#include "city/missions/MissionManager.h"
#include "city/missions/RacingLine.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "playtest/runner/Autopilot.h"
#include "playtest/runner/Finger.h"
#include "playtest/runner/Game.h"
#include "playtest/runner/Objects.h"
#include "playtest/runner/Prompts.h"
#include "screens/results/MissionResult.h"
#include "screens/root/UIInstance.h"

namespace playtest {
namespace {

constexpr float kStreetSpeed = 110; ///< km/h.
constexpr float kFlatOut = 400;

bool IsWon() {
    return GameStateManager::CurrentState() == GameState::Complete;
}

} // namespace

void DriveOnwards(Game& game, double seconds) {
    const auto mission = GameManager::Instance ? GameManager::Instance->CurrentMission() : nullptr;
    if (!mission)
        throw Failure("no mission is being played");
    const Polyline& whole = mission->levelManager->gameObject().Get<RacingLine>().path;
    // Projects the car onto the line and drops what lies before that point, so a drive begun
    // midway does not lead back to the start.
    const Polyline line =
        whole.Section(whole.Project(PlayerCar().transform().Position()), whole.Length());

    const MissionType kind = UIInstance::Instance->currentMission;
    const bool inTraffic = kind == MissionType::Shipper || kind == MissionType::Rada;
    // Being local, the pilot gives up the controls on return and also when a frame throws.
    Autopilot pilot(inTraffic ? kStreetSpeed : kFlatOut);
    // WaitUntil calls this before every frame, so the condition does the steering as well. The
    // wait is cut into slices of at most a second with a look for prompts between them: 2.5
    // seconds become 1, 1 and 0.5.
    const auto steer = [&] {
        // The car has to be checked before SteerAlong, which dereferences it.
        if (IsWon() || MissionResult::IsShown() || !pilot.HasCar())
            return true;
        pilot.SteerAlong(line);
        return false;
    };

    // The city's ad break interrupts missions too.
    for (double left = seconds; left > 0 && !game.WaitUntil(std::min(left, 1.0), steer); --left)
        DismissPrompt(game);
}

void DriveToWin(Game& game, double seconds) {
    DriveOnwards(game, seconds);
    if (!IsWon())
        throw Failure("the mission was not won; " + DescribeScreen());
}

} // namespace playtest
