#pragma once

class GameManager;
class UIGamePlayManager;

/// The story's side of the city: its three cut scenes, and the people who speak on the HUD.
namespace scenes {

struct HudLayers;

/// The timeline player with its three scenes, their cast, and the views that the cards stand over.
void AddCutScenes(GameManager& city, UIGamePlayManager& hud);

/// The bars that frame a cut scene, and the card that follows it.
void AddDialogue(const HudLayers& layers);

/// The sponsor's call.
void AddMissionOffer(const HudLayers& layers);

} // namespace scenes
