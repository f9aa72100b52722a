/*
 * Stores which entrance was used, then loads the garage, so the choice is in place before the
 * scene changes.
 */
#include "city/zones/GaraInGame.h"

#include "data/PlayerPreb.h"
#include "screens/root/UIInstance.h"
#include "screens/root/UILoading.h"

void GaraInGame::OnPlayerEnter() {
    PlayerPreb::SetGaraChoose(id);
    UIInstance::Instance->uiLoading->LoadScence(UILoading::kGarage);
}
