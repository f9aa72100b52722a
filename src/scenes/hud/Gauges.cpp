/*
 * Builds the readouts of the driving HUD: speedometer, distance record, hit points, reward banner
 * and the titles for stunt scores. Each function creates nodes, adds the component that will drive
 * them and fills in its references, then gives that component to the HUD manager. One
 * UISpeedDetail is shared by the speedometer and the record bar, so it is created first and passed
 * to both. Texts and pictures set here are starting values.
 */
#include "city/score/ScoreTitleChild.h"
#include "city/score/UIScoreTitle.h"
#include "platform/ui/builder/Widgets.h"
#include "platform/vehicle/DrivingControls.h"
#include "scenes/hud/Hud.h"
#include "screens/hud/AchievementAnim.h"
#include "screens/hud/DoubleTap.h"
#include "screens/hud/DrivingWidgets.h"
#include "screens/hud/UICarHeal.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/hud/UISpeedDetail.h"

namespace scenes {
namespace {

// Fills the speed and gear fields of `speed`. The rev arc belongs to a RevCounter on the dial
// itself, so the two components share the dial but no fields.
void AddSpeedometer(ui::Node parent, UISpeedDetail& speed) {
    const ui::Node dial =
        ui::Picture(parent, "dial").Named("Speedometer").Size(232).At(ui::kBottomRight, -520, 22);
    auto& revs = dial.Add<RevCounter>();
    revs.arc = ui::Picture(dial, "dial_arc").Size(232);
    revs.arc->fillMethod = FillMethod::Radial;
    // From -130, a sweep of 260 ends at +130, so the arc is symmetrical and leaves a gap of 100
    // degrees. Change the start and the sweep together, or the arc no longer matches itself left
    // and right.
    revs.arc->radialStart = -130;
    revs.arc->radialSweep = 260;
    // A double tap leaves only the figures.
    dial.CatchTouches().Add<HideSpecificUI>().imgUi = {dial.Get<Image>(), revs.arc};
    speed.txtSpeed =
        ui::Label(dial, "0", ui::Outlined(72, true)).Size(160, 84).At(ui::kCenter, -3, 18);
    ui::Label(dial, "KM/H", ui::Plain(28)).Tint(ui::kMist).At(ui::kCenter, 0, -34);
    speed.txtGear = ui::Label(dial, "N", ui::kBody).Tint(ui::kGold).At(ui::kCenter, 0, -78);
}

// Fills the remaining fields of `speed`. The manager gets the outer group while `speed` gets the
// bar inside it, so each can switch its own node without touching the other's.
void AddRecordBar(UIGamePlayManager& hud, ui::Node parent, UISpeedDetail& speed) {
    const ui::Node group =
        ui::Box(parent, "Distance record", 286, 52).At(ui::kTopLeft, ui::kMargin, -322);
    const ui::Node bar = ui::Bar(group, 286, 52, ui::Hue::Blue);
    // The fill is found by its name among the children that ui::Bar makes, so renaming it there
    // breaks this line.
    speed.fill = bar["Fill"];
    speed.txtRecordDis = ui::Label(bar, "", ui::kCaption).Size(260, 44);
    speed.gbDis = bar;
    hud.uiDis = group;
}

// The whole plate is one button: a tap anywhere on its 210 by 104 area goes to ClickRepairCar,
// although the visible pill is smaller.
void AddHitPoints(UIGamePlayManager& hud, ui::Node parent) {
    const ui::Node button = ui::Solid(parent, kClear)
                                .Named("Repair")
                                .CatchTouches()
                                .At(ui::kTopLeft, 340, -22)
                                .Size(210, 104)
                                .OnClick(hud, &UIGamePlayManager::ClickRepairCar);
    ui::Pill(button, 180, 68).At(ui::kMidRight);
    auto& health = button.Add<UICarHeal>();
    health.hpGreen = ui::Art("round", ui::Hue::Green);
    health.hpYellow = ui::Art("round", ui::Hue::Yellow);
    health.hpRed = ui::Art("round", ui::Hue::Red);
    // Starts with the green picture, to agree with the "100" below. The other two colours are
    // loaded up front, ready to be swapped into the same image.
    const ui::Node icon = ui::Picture(button, health.hpGreen).Size(92).At(ui::kMidLeft, 0, -2);
    ui::Icon(icon, "wrench", 48).At(ui::kCenter, 0, 3);
    health.imghp = icon;
    health.hp = ui::Label(button, "100", ui::kBody).Size(100, 56).At(ui::kMidRight, -16);
    hud.uICarHeal = health;
}

// The banner starts inactive, and its claim button calls the AchievementAnim that sits on the same
// outer node.
void AddRewardBanner(UIGamePlayManager& hud, ui::Node parent) {
    const ui::Node node =
        ui::Box(parent, "Reward reached", 460, 190).At(ui::kTop, 0, -122).Inactive();
    auto& banner = node.Add<AchievementAnim>();
    const ui::Node card = ui::Card(node, 330, 190, ui::Hue::Purple)
                              .CatchTouches()
                              .OnClick(banner, &AchievementAnim::ClickClaim);
    // The car, the coins and the gems share one spot on the card, so they are alternatives:
    // whoever shows the banner has to leave just one of them visible.
    banner.car = ui::Picture(card).Size(250, 140).At(ui::kCenter, 0, 28);
    banner.coin = ui::Picture(card, "coin_pile").Size(130).At(ui::kCenter, 0, 28);
    banner.gem = ui::Picture(card, "gem_pile").Size(130).At(ui::kCenter, 0, 28);
    ui::Label(card, "TAP TO CLAIM", ui::kCaption).Tint(ui::kGold).At(ui::kBottom, 0, 22);
    // These four pieces are children of the outer node and not of the card, so they can move apart
    // without it. They come after the card and therefore lie over it. Each pair uses one picture,
    // turned by 180 degrees for the other side.
    banner.leftA = ui::Picture(node, "pad_arrow").Size(56).Rotate(180).Tint(ui::kGold);
    banner.rightA = ui::Picture(node, "pad_arrow").Size(56).Tint(ui::kGold);
    banner.leftBA = ui::Picture(node, "gift_wrap").Size(260, 196);
    banner.rightBA = ui::Picture(node, "gift_wrap").Size(260, 196).Rotate(180);
    hud.achievementAnim = banner;
}

// Makes one title row, hidden twice over: the node is inactive and its group has zero alpha.
// Showing it takes both an activation and a fade. The text is left empty and the colour is shared
// by icon and words.
ScoreTitleChild& AddScoreRow(ui::Node parent, const char* icon, Color color) {
    const ui::Node node = ui::Box(parent, "Score title", 520, 56).Inactive();
    const ui::Node plate = ui::Pill(node, 520, 56);
    auto& row = node.Add<ScoreTitleChild>();
    ui::Icon(plate, icon, 38).Tint(color).CenterAt(ui::kMidLeft, 40);
    row.txtTitle = ui::Label(plate, "", ui::Outlined(32, true))
                       .Tint(color)
                       .Size(430, 50)
                       .At(ui::kMidLeft, 72)
                       .Align(TextAlign::Left);
    row.canvasGroup = node.Add<CanvasGroup>();
    row.canvasGroup->alpha = 0;
    // The row keeps its own rectangle, since it is placed by code at one of the slots and has no
    // position of its own here.
    row.rectTransform = node;
    return row;
}

} // namespace

void AddGauges(const HudLayers& layers) {
    // Outside the fading layer, so that it first runs with the scene even when that is hidden.
    auto& speed = layers.behind.Add<UISpeedDetail>();
    layers.hud.uISpeedDetail = speed;
    AddSpeedometer(layers.driving, speed);
    AddRecordBar(layers.hud, layers.driving, speed);
    AddHitPoints(layers.hud, layers.driving);
    AddRewardBanner(layers.hud, layers.driving);
}

// There are four rows but three slots, and no row is tied to a slot here. The slots are empty
// boxes that just mark positions, and the rows are their siblings, not their children.
void AddScoreTitles(const HudLayers& layers) {
    const ui::Node column =
        ui::Box(layers.driving, "Score titles", 520, 192).At(ui::kTopRight, -170, -160);
    auto& titles = column.Add<UIScoreTitle>();
    // A row is 56 high and the step is 64, so there are 8 units between rows, and three steps make
    // up the column's height of 192. A fourth slot would need a taller column.
    for (const float y : {0.0f, -64.0f, -128.0f})
        titles.scoreChildPos.emplace_back(
            ui::Box(column, "Slot", 520, 56).At(ui::kTop, 0, y).Add<ScoreChildPos>());
    titles.scoreAirTime = AddScoreRow(column, "airplane-takeoff", ui::kLime);
    titles.scoreNitroTime = AddScoreRow(column, "fire", ui::kSky);
    titles.scoreDriftDis = AddScoreRow(column, "car", kWhite);
    titles.scoreObstacleCount = AddScoreRow(column, "flash", ui::kGold);
    layers.hud.uIScoreTitle = titles;
}

} // namespace scenes
