#pragma once

#include "platform/ui/builder/Node.h"

class GameManager;
class UIGamePlayManager;

namespace scenes {

/// The layers of the city's HUD while it is being built, back to front.
struct HudLayers {
    UIGamePlayManager& hud;
    ui::Node behind;  ///< Effects under the controls; never hidden.
    ui::Node driving; ///< All that fades out behind an overlay; clear of notches and the banner.
    ui::Node front;   ///< Countdowns, popups and cards; never hidden.
};

/// Builds the HUD with its widgets and popups. Its cameras are for the scene to set.
UIGamePlayManager& BuildHud(GameManager& city);

/// These two take their places on the HUD, so a popup's copies lie exactly over the dimmed ones.
ui::Node PauseButton(ui::Node parent, UIGamePlayManager& hud);
ui::Node Wallet(ui::Node parent);

void AddDrivingControls(const HudLayers& layers);
void AddGauges(const HudLayers& layers);
void AddScoreTitles(const HudLayers& layers);
void AddPoliceWidgets(const HudLayers& layers);
void AddCityOffers(const HudLayers& layers);
void AddWordBar(const HudLayers& layers);
void AddMissionWidgets(const HudLayers& layers);

} // namespace scenes
