/*
 * Turns the arrow toward the mission's current target, a little on each call, and leaves it alone
 * while that mission has no level.
 */
#include "city/car/DirectionArrow.h"

#include "city/GameManager.h"
#include "city/missions/LevelManager.h"
#include "city/missions/MissionManager.h"
#include "platform/scene/Time.h"

void DirectionArrow::GetDirRada() {
    if (const auto level = GameManager::Instance->missionCheckPointManager->levelManager)
        TurnToward(level->NextStop());
}

void DirectionArrow::GetDirShipper() {
    if (const auto level = GameManager::Instance->missionShipperManager->levelManager)
        TurnToward(*level->endPos);
}

void DirectionArrow::TurnToward(const Transform& target) {
    const Quat wanted = LookRotation(target.Position() - transform().Position());
    // The fraction is of the angle still left, so the arrow slows as it lines up.
    transform().SetRotation(glm::slerp(transform().Rotation(), wanted, 2 * Time::kFixedStep));
}
