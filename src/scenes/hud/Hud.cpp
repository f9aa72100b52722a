/*
 * Assembles the city's HUD on one canvas, split into a layer of effects, a layer of driving
 * controls and a layer of popups. BuildHud creates the manager and the layers, packs them into a
 * HudLayers and passes that to one Add function after another; each adds its nodes and stores
 * references in the manager. The order of calls matters twice over: later siblings are drawn above
 * earlier ones, and some steps use what earlier steps have stored.
 */
#include "scenes/hud/Hud.h"

#include "city/GameManager.h"
#include "platform/ui/MiniMap.h"
#include "platform/ui/UIParticles.h"
#include "platform/vehicle/DrivingControls.h"
#include "scenes/story/Story.h"
#include "scenes/widgets/CurrencyBar.h"
#include "scenes/widgets/Layers.h"
#include "scenes/widgets/Panels.h"
#include "scenes/widgets/RewardCard.h"
#include "screens/common/HideUIListener.h"
#include "screens/hud/AnimCollect.h"
#include "screens/hud/DoubleTap.h"
#include "screens/hud/DrivingWidgets.h"
#include "screens/hud/UIGamePlayManager.h"

namespace scenes {
namespace {

// The distance from one button in the right-hand column to the next. Row 1 stands at -20 - 124 =
// -144 and row 2 at -268, below the pause button, which holds row 0 at -20.
constexpr float kButtonStep = 124;

void AddScreenEffects(const HudLayers& layers) {
    UIGamePlayManager& hud = layers.hud;
    hud.speedEffect = ui::SpeedLines(layers.behind);
    hud.flash = ui::Solid(layers.behind, WithAlpha(kWhite, 0.6f)).Named("Flash").Inactive();

    // An invisible surface that takes drags for looking around. It lies in the rearmost layer, so
    // buttons and other touch areas in front of it get their touches first.
    const ui::Node drag = ui::Solid(layers.behind, kClear).Named("Look around").CatchTouches();
    drag.Add<LookAround>();
    hud.mobileDrag = drag;
}

void AddButtons(const HudLayers& layers) {
    UIGamePlayManager& hud = layers.hud;
    const auto button = [&](const char* icon, const char* name, ui::Hue hue, float row) {
        return ui::IconButton(layers.driving, icon, hue)
            .Named(name)
            .At(ui::kTopRight, -ui::kMargin, -20 - row * kButtonStep);
    };
    hud.btnPause = PauseButton(layers.driving, hud);
    hud.btnReSpawn = button("backup-restore", "Respawn", ui::Hue::Blue, 1)
                         .OnClick(hud, &UIGamePlayManager::Click_ReSpawnCar);
    hud.btnDailyhunt = button("trophy", "Daily hunt", ui::Hue::Orange, 2)
                           .OnClick(hud, &UIGamePlayManager::OpenDailyHunt)
                           .Inactive();
    // Hidden at first, yet it must exist before AddCoinBurst, which looks up its "Coins" child.
    hud.currencyManager = Wallet(layers.driving).Inactive();
}

// Uses two nodes so that touch and picture are separate: the corner catches touches and holds the
// TouchInput, while the map inside it can be changed without losing the touch area. Each has a
// CanvasGroup of its own.
MiniMap& AddMiniMap(ui::Node parent) {
    const ui::Node corner = ui::Solid(parent, kClear)
                                .Named("Map corner")
                                .CatchTouches()
                                .At(ui::kTopLeft, ui::kMargin + 8, -30)
                                .Size(270);
    const ui::Node node = ui::Box(corner, "Minimap", 270, 270);
    corner.Add<CanvasGroup>();
    corner.Add<TouchInput>().minimap = node;
    node.Add<CanvasGroup>();
    ui::Picture(node, "map_frame").Size(298);
    // Comes after the frame, so the player's marker is drawn on top of it.
    ui::Picture(node, "map_player").Size(40);
    return node.Add<MiniMap>();
}

// Needs hud.currencyManager, so it runs after AddButtons. The coins fly to the "Coins" part of the
// wallet, and BonusCoin is called when the burst has finished.
void AddCoinBurst(const HudLayers& layers) {
    UIGamePlayManager& hud = layers.hud;
    hud.parCoin = ui::Burst(layers.front);
    hud.parCoin->attractor = hud.currencyManager->Require("Coins").Get<RectTransform>();
    hud.parCoin->onFinished.Add(hud, &UIGamePlayManager::BonusCoin);
}

} // namespace

// Besides taking taps, the button is marked as the target of Back, so both end in ClickPause on
// the given manager.
ui::Node PauseButton(ui::Node parent, UIGamePlayManager& hud) {
    return ui::IconButton(parent, "pause")
        .Named("Pause")
        .At(ui::kTopRight, -ui::kMargin, -20)
        .OnClick(hud, &UIGamePlayManager::ClickPause)
        .AsBack();
}

ui::Node Wallet(ui::Node parent) {
    // The extra 136 to the left keeps the wallet clear of the pause button in the same corner.
    return CurrencyBar(parent, false).At(ui::kTopRight, -ui::kMargin - 136, -32);
}

UIGamePlayManager& BuildHud(GameManager& city) {
    const ui::Node canvas = FittedCanvas("HUD", kHudOrder);
    auto& hud = canvas.Add<UIGamePlayManager>();
    canvas.Add<HideUIListener>();
    const ui::Node behind = ui::Group(canvas, "Effects");
    const ui::Node driving = ContentArea(canvas).Named("Driving");
    // The popup group is created here, after the other two, which puts it in front of them. Making
    // it earlier would let the controls cover the popups.
    const HudLayers layers{hud, behind, driving, ui::Group(canvas, "Popups")};
    hud.gameUi = driving.Add<CanvasGroup>();
    // The driving layer starts fully transparent; something has to raise this alpha before the
    // controls can be seen.
    hud.gameUi->alpha = 0;

    AddScreenEffects(layers);
    city.miniMap = AddMiniMap(driving);
    AddDrivingControls(layers);
    AddGauges(layers);
    AddScoreTitles(layers);
    AddButtons(layers);
    AddWordBar(layers);
    AddDialogue(layers);
    AddCityOffers(layers);
    AddPoliceWidgets(layers);
    AddMissionWidgets(layers);
    AddMissionOffer(layers);
    hud.animCollect = RewardCard(layers.front);
    AddCoinBurst(layers);
    // Added last to the front layer so that it covers every popup built above. It starts both
    // clear and inactive.
    hud.layerBlack = ui::Solid(layers.front, kClear).Named("Black").Inactive();
    return hud;
}

} // namespace scenes
