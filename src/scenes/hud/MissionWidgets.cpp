/*
 * Builds the HUD parts that missions use: a clock, the score of a time trial and the countdown at
 * the start. All three start inactive, and their references go to the HUD manager, which is how
 * they are reached when a mission needs them. The clock and the score fade with the driving layer;
 * the countdown is in front and does not.
 */
#include "city/missions/UIRadaMission.h"
#include "city/missions/UIStartMission.h"
#include "city/sound/SoundControl.h"
#include "platform/ui/builder/Widgets.h"
#include "scenes/hud/Hud.h"
#include "screens/hud/UIGamePlayManager.h"

namespace scenes {
namespace {

void AddClock(const HudLayers& layers) {
    const ui::Node plate =
        ui::Pill(layers.driving, 380, 88).Named("Mission clock").At(ui::kTop, 0, -28).Inactive();
    ui::Icon(plate, "timer", 56).Tint(ui::kGold).CenterAt(ui::kMidLeft, 52);
    layers.hud.txtTime = ui::Label(plate, "", ui::Outlined(56))
                             .Size(270, 72)
                             .At(ui::kMidLeft, 92)
                             .Align(TextAlign::Left);
    // The manager keeps the plate apart from its text, so the whole clock can be shown or hidden
    // while the text is changed on its own.
    layers.hud.time = plate;
}

// Takes the same place and width as the "Distance record" box among the gauges, so the two would
// overlap if both were shown.
void AddTimeTrialScore(const HudLayers& layers) {
    const ui::Node node = ui::Box(layers.driving, "Time trial", 286, 56)
                              .At(ui::kTopLeft, ui::kMargin, -322)
                              .Inactive();
    auto& score = node.Add<UIRadaMission>();
    // The gain drops out from behind the total.
    const ui::Node plus = ui::Label(node, "", ui::kCaption).Tint(ui::kLime).Size(240, 44);
    score.gbPlus = plus;
    score.txtPlus = plus;
    score.txtScore = ui::Label(ui::Card(node, 286, 64, ui::Hue::Navy), "0KM", ui::kBody)
                         .WithIcon("speedometer")
                         .Size(260, 52)
                         .At(ui::kCenter, 0, 3);
    layers.hud.uiRadaMission = score;
}

void AddStartCountdown(const HudLayers& layers) {
    // The pictures stop at 100 and 200, so these boxes stand that far left of the middle.
    const ui::Node node = ui::Group(layers.front, "Start countdown").Inactive();
    const auto picture = [&](const char* text, float stopsAt) {
        // The track has no size and serves as a shifted origin. For "3" it stands at -100, so a
        // picture that stops at 100 ends at -100 + 100 = 0, the middle of the screen; for "GO!" it
        // is -200 + 200. Change a stopping point in the animation and this number must follow.
        const ui::Node track = ui::Box(node, "Track", 0, 0).At(ui::kCenter, -stopsAt, 190);
        return ui::Label(track, text, ui::Outlined(260, true)).Size(600, 320);
    };
    auto& countdown = node.Add<UIStartMission>();
    countdown.img3 = picture("<color=#ff6a5c>3</color>", 100);
    countdown.img2 = picture("<color=#ffa62b>2</color>", 100);
    countdown.img1 = picture("<color=#ffd93b>1</color>", 100);
    countdown.imgGO = picture("<color=#9bef4a>GO!</color>", 200);
    // Counts above zero play the tick, and zero plays the sound for "GO!".
    countdown.onCount.Add(countdown, [](int count) {
        SoundControl::PlayEffect(count > 0 ? "Sounds/CountdownTick" : "Sounds/CountdownGo");
    });
    layers.hud.uIStartMission = countdown;
}

} // namespace

void AddMissionWidgets(const HudLayers& layers) {
    AddClock(layers);
    AddTimeTrialScore(layers);
    AddStartCountdown(layers);
}

} // namespace scenes
