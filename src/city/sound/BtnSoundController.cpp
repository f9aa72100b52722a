/*
 * Plays the shared click through the sound player, and stays silent while there is none.
 */
#include "city/sound/BtnSoundController.h"

#include "city/sound/SoundControl.h"

void BtnSoundController::PlaySound() {
    if (SoundControl::Instance)
        SoundControl::Instance->PlayShot(SoundControl::Instance->click);
}
