/*
 * Loads the saved volumes and choices into the controls when the screen is enabled, and saves each
 * volume as its slider moves before SoundControl applies it. The quality and steering rows handle
 * their own clicks.
 */
#include "screens/pause/UISetting.h"

#include "Base/Find.h"
#include "Base/state/GameState.h"
#include "Base/state/GameStateManager.h"
#include "ads/AdsManager.h"
#include "city/sound/SoundControl.h"
#include "data/PlayerPreb.h"
#include "platform/graphics/Quality.h"
#include "platform/ui/Slider.h"
#include "screens/common/Panel.h"
#include "screens/garage/Garage.h"
#include "screens/pause/SettingOptions.h"
#include "screens/pause/UIPause.h"
#include "screens/root/UIInstance.h"

void UISetting::OnEnable() {
    if (!SoundControl::Instance)
        return;
    // Setting the sliders without notifying keeps this from counting as a change by the player.
    sound->SetValueWithoutNotify(PlayerPreb::Sound());
    music->SetValueWithoutNotify(PlayerPreb::Music());
    // Levels count from 1 and rows from 0, so level 1 marks the first row. A level without a row
    // makes at() throw.
    childQualities.at(Quality::Level() - 1)->On();
    btnChildControls[ValidIndex(PlayerPreb::CarControl(), btnChildControls)]->On();
}

void UISetting::OnDisable() {
    Base::Ads::AdsManager::HideMrec();
}

void UISetting::ChangeSound(float volume) {
    PlayerPreb::SetSound(volume);
    SoundControl::Instance->UpdateVolume();
}

void UISetting::ChangeMusic(float volume) {
    PlayerPreb::SetMusic(volume);
    SoundControl::Instance->UpdateVolume();
}

void UISetting::ClickBack() {
    if (GameStateManager::CurrentState() == GameState::Play)
        Reopen(PanelOf(*UIInstance::Instance->uIPause));
    else
        Garage::ReturnToList();
}
