/*
 * Runs the chase mission: sets up its level, puts a police car on each of the level's spawn points
 * and turns the end of the clock into a win. While the wanted flag is still 0, it also plays the
 * police cut scene.
 */
#include "city/missions/MissionBankManager.h"

#include "city/GameManager.h"
#include "city/missions/LevelManager.h"
#include "data/PlayerPreb.h"
#include "data/design/GameDataManager.h"
#include "platform/vehicle/VehicleController.h"
#include "screens/hud/UICopChase.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/results/UIWinTalk.h"
#include "screens/root/UIInstance.h"

void MissionBankManager::Start() {
    MissionManager::Start();
    if (PlayerPreb::FirstWanted() == 0)
        PlayCutSceneWanted();
    // Has to come before the loop, which reads the spawn points from the levelManager set here.
    StartLevel(MissionType::RopeBank, GameDataManager::Instance->gameLevelData.ropeBankLevel);
    for (const auto& spot : levelManager->spawnAICar)
        carAiList.emplace_back(
            policeAICar.Instantiate(spot->Position(), spot->Rotation()).Get<VehicleController>());
}

// Replaces the base class's loss by time-out.
void MissionBankManager::EndTime() {
    UIGamePlayManager::Instance->uiCopChase->Init(UIFeeling::CopChase);
    UIInstance::Instance->uiWin->Init();
}

void MissionBankManager::PlayCutSceneWanted() {
    UIGamePlayManager::Instance->OffGameUI();
    UIInstance::Instance->DipToBlack(2, 0.4f, this, [] {
        // Stored only when the scene is about to play, so a mission left before that shows it next
        // time.
        PlayerPreb::SetFirstWanted(1);
        GameManager::Instance->PlayCutScene(CutSceneType::PoliceWanted);
    });
}

void MissionBankManager::ShowAiCars(bool shown) {
    for (const auto& car : carAiList)
        car->gameObject().SetActive(shown);
}

void MissionBankManager::SetEngines(bool running) {
    for (const auto& car : carAiList)
        car->SetEngineRunning(running);
}
