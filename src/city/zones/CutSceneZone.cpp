/*
 * Plays the dock cut scene on entry until `FirstTimeDock` reads 1. Once it does, the zone switches
 * itself off at the start of a mission; in the free city it stays active and the check on entry
 * holds the scene back.
 */
#include "city/zones/CutSceneZone.h"

#include "city/GameManager.h"
#include "data/PlayerPreb.h"
#include "platform/scene/GameObject.h"
#include "screens/root/UIInstance.h"

void CutSceneZone::Start() {
    if (PlayerPreb::FirstTimeDock() == 1 && !UIInstance::IsFreeCity())
        gameObject().SetActive(false);
}

void CutSceneZone::OnPlayerEnter() {
    if (PlayerPreb::FirstTimeDock() != 1)
        GameManager::Instance->PlayCutScene(CutSceneType::Dock);
}
