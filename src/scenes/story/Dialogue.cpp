#include "city/cutscenes/UIAfterCutScene.h"
#include "platform/ui/builder/Widgets.h"
#include "scenes/hud/Hud.h"
#include "scenes/story/Story.h"
#include "screens/hud/UIGamePlayManager.h"

namespace scenes {
namespace {

constexpr float kBarHeight = 120;
constexpr float kTextLeft = 410; ///< Clear of the portrait.

ui::Node AddLetterbox(ui::Node parent) {
    const ui::Node bars = ui::Group(parent, "Letterbox").Inactive();
    for (const Vec2& edge : {ui::kTop, ui::kBottom})
        ui::Solid(bars, Rgb(0x000000)).At(edge).Size(0, kBarHeight).FillWidth();
    return bars;
}

/// Both layouts and the speech that they share are laid out in boxes of this one size and place.
ui::Node CardBox(ui::Node parent) {
    return ui::Box(ui::Safe(parent), "Card", 1560, 260).At(ui::kBottom, 0, 36);
}

/// The speech panel in the speaker's colour, over a button as large as the screen.
ui::Node AddLayout(ui::Node parent, const std::string& name, ui::Hue hue) {
    const ui::Node layout = ui::Group(parent, name).Inactive();
    ui::Solid(layout, kClear)
        .Named("Continue")
        .CatchTouches()
        .OnClick(parent.Get<UIAfterCutScene>(), &UIAfterCutScene::Click);

    const ui::Node box = CardBox(layout);
    // Dark, since some of the words are red.
    ui::Panel(box, 0, 0).Fill().CatchTouches(false);
    ui::Well(box, 0, 0).Fill(16);
    ui::Card(box, 400, 88, hue).At(ui::kTopLeft, kTextLeft - 14, 52);
    const ui::Node hint = ui::Pill(box, 380, 60).At(ui::kTopRight, -20, 72).Pulse(0.03f);
    ui::Label(hint, "TAP TO CONTINUE", ui::kCaption).WithIcon("play");
    return layout;
}

} // namespace

void AddDialogue(const HudLayers& layers) {
    layers.hud.uiCutScene = AddLetterbox(layers.front);

    const ui::Node node = ui::Group(layers.front, "Dialogue").Inactive();
    auto& card = node.Add<UIAfterCutScene>();
    card.story = AddLayout(node, "Story", ui::Hue::Orange);
    const ui::Node arena = AddLayout(node, "New arena", ui::Hue::Purple);
    ui::Ribbon(ui::Safe(arena), "NEW ARENA!", 760, ui::Hue::Purple)
        .At(ui::kTop, 0, -40)
        .Pulse(0.02f);
    card.newArena = arena;

    const ui::Node box = CardBox(node);
    card.avatar = ui::Picture(box).Size(364).At(ui::kBottomLeft, 22, 18);
    card.txtName =
        ui::Label(box, "", ui::Outlined(50, true)).Size(372, 64).At(ui::kTopLeft, kTextLeft, 44);
    card.txtMess = ui::Paragraph(box, "", 1090, 176)
                       .FontSize(42)
                       .Align(TextAlign::Left)
                       .At(ui::kBottomLeft, kTextLeft, 38);
    card.storyAvatar = ui::Art("portrait_dessane");
    card.policeAvatar = ui::Art("portrait_tamsarin");
    card.newArenaAvatar = ui::Art("portrait_okandra");
    layers.hud.uiAfterCutScene = card;
}

} // namespace scenes
