#include "playtest/runner/MissionDriver.h"

#include "Base/state/GameStateManager.h"
#include "city/GameManager.h"
#include "city/missions/LevelManager.h"
#include "city/missions/MissionManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/traffic/RoadNetwork.h"
#include "platform/vehicle/VehicleController.h"
#include "playtest/runner/Autopilot.h"
#include "playtest/runner/Finger.h"
#include "playtest/runner/Game.h"
#include "playtest/runner/Objects.h"
#include "screens/results/MissionResult.h"
#include "screens/root/UIInstance.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr float kStreetSpeed = 110; ///< km/h.
constexpr float kFlatOut = 400;

Polyline RacingLine(const LevelManager& level) {
    std::vector<Vec3> points;
    if (const GameObject* line = level.gameObject().Find("racing_line")) {
        for (const auto& point : line->Children())
            points.push_back(point->transform().Position());
    }
    return Polyline(points);
}

/// A way through the streets that never doubles back, and is long enough for any chase.
Polyline EscapeRoute(const Transform& car, RandomStream& random) {
    const auto roads = Resources::Load<RoadNetwork>("city/roads");
    const RoadNetwork::LanePosition start = roads->NearestLane(car.Position(), car.Forward());
    const RoadNetwork::Lane* lane = &roads->Lanes().at(start.lane);
    std::vector<Vec3> points = lane->path.Section(start.distance, lane->path.Length()).Points();
    for (float length = 0; length < 10'000 && !lane->next.empty(); length += lane->path.Length()) {
        const auto straight =
            std::ranges::find(lane->next, RoadNetwork::Turn::Straight,
                              [&](int next) { return roads->Lanes()[next].turn; });
        const int any = lane->next[random.Range(0, static_cast<int>(lane->next.size()))];
        lane = &roads->Lanes()[straight != lane->next.end() ? *straight : any];
        points.insert(points.end(), lane->path.Points().begin(), lane->path.Points().end());
    }
    return Polyline(points);
}

} // namespace

void DriveToWin(Game& game, double seconds) {
    const auto mission = GameManager::Instance ? GameManager::Instance->CurrentMission() : nullptr;
    if (!mission)
        throw Failure("no mission is being played");
    const Ref<LevelManager> level = mission->levelManager;
    const MissionType kind = UIInstance::Instance->currentMission;
    const Polyline line = kind == MissionType::RopeBank
                              ? EscapeRoute(PlayerCar().transform(), game.random())
                              : RacingLine(*level);

    Autopilot pilot(kind == MissionType::MegaRamp ? kFlatOut : kStreetSpeed);
    const auto isWon = [] { return GameStateManager::CurrentState() == GameState::Complete; };
    game.WaitUntil(seconds, [&] {
        if (isWon() || MissionResult::IsShown() || !pilot.HasCar())
            return true;
        if (line.Length() > 0)
            pilot.SteerAlong(line);
        else
            pilot.SteerTo(level->NextStop().Position());
        return false;
    });
    if (!isWon())
        throw Failure("the mission was not won; " + DescribeScreen());
}

} // namespace playtest
