/*
 * Starts mission levels and runs their countdown. Each kind's Start first calls the base Start,
 * which reports early mission starts, and then StartLevel with its own list, which creates the
 * level and has the car spawned. StartCountTime runs the clock, and at its end the virtual EndTime
 * decides the result, a loss unless a subclass overrides it.
 */
#include "city/missions/MissionManager.h"

#include "analytics/FirebaseEvent.h"
#include "analytics/FirebaseManager.h"
#include "city/GameManager.h"
#include "city/missions/LevelManager.h"
#include "city/missions/MissionInfo.h"
#include "data/PlayerPreb.h"
#include "data/design/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "platform/ui/Text.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/results/UILose.h"
#include "screens/root/UIInstance.h"

#include <fmt/format.h>

using Base::FirebaseManager;
using namespace FirebaseEvent;

namespace {

constexpr int kReportedStarts = 10;

const GameLevelData& Levels() {
    return GameDataManager::Instance->gameLevelData;
}

} // namespace

void MissionManager::Start() {
    const int starts = PlayerPreb::PlayerSession();
    if (starts >= kReportedStarts)
        return;
    const MissionInfo& info = MissionInfo::Of(UIInstance::Instance->currentMission);
    // The event name ends in the count before this start, so a stored 3 is reported as 3 and then
    // saved as 4. From 10 on, nothing is sent.
    FirebaseManager::LogEvent(PLAY_START_COUNT + std::to_string(starts),
                              {{PARAM_MISSION, info.label}});
    PlayerPreb::SetPlayerSession(starts + 1);
}

void MissionManager::StartLevel(MissionType kind, const std::vector<Level>& levels) {
    UserDataManager& progress = *UserDataManager::Instance;
    const auto count = static_cast<int>(levels.size());
    // With 5 levels, a saved 4 is kept, while 5 or a negative number is saved back as 0. An empty
    // list still fails, as at(0) throws.
    if (const int saved = progress.GetMissionLevel(kind); saved < 0 || saved >= count)
        progress.SetMissionLevel(kind, 0);
    const int index = progress.GetMissionLevel(kind);

    // The level has to exist before the car is spawned on it.
    levelManager = levels.at(index).level.Instantiate().Get<LevelManager>();
    GameManager::Instance->SpawnCarInMission();

    const MissionInfo& info = MissionInfo::Of(kind);
    FirebaseManager::LogEvent(SCREEN_MISSION, {{PARAM_MISSION, info.label}});
    FirebaseManager::LogEvent(info.startEvent, {{PARAM_LEVEL, std::to_string(index)}});
}

// Ends a running clock first, so that two never count at once.
void MissionManager::StartCountTime() {
    EndCountTime();
    countDown = StartRoutine(CountTime());
}

Routine MissionManager::CountTime() {
    const Ref<UIGamePlayManager> hud = UIGamePlayManager::Instance;
    hud->time->SetActive(true);
    // Zero is shown for a full second too: a time of 90 runs from 00:01:30 to 00:00:00 and ends
    // after 91 waits. The hours are fixed text, so 3600 would show as 00:60:00.
    for (int left = time; left >= 0; --left) {
        hud->txtTime->SetText(fmt::format("00:{:02}:{:02}", left / 60, left % 60));
        // Waits at least one second per number, and goes on waiting during a cut scene without
        // lowering the clock.
        do {
            co_await oneSecondtime;
        } while (GameManager::Instance->IsInCutScene());
    }
    EndTime();
}

void MissionManager::EndTime() {
    UIInstance::Instance->uiLose->Init(LoseReason::TimeOut);
}

// The subclasses differ only in the kind and the list they pass, which have to belong together
// because the saved level is looked up by kind.
void MissionShipperManager::Start() {
    MissionManager::Start();
    StartLevel(MissionType::Shipper, Levels().shipperLevel);
}

void MissionCheckPointManager::Start() {
    MissionManager::Start();
    StartLevel(MissionType::Rada, Levels().radaLevel);
}

void MissionMegaRampManager::Start() {
    MissionManager::Start();
    StartLevel(MissionType::MegaRamp, Levels().megaRampLevel);
}

void MissionZigZagManager::Start() {
    MissionManager::Start();
    StartLevel(MissionType::ZigZag, Levels().zigzagLevel);
}
