/*
 * Builds the screen on which the player takes a first car from three cards, one in return for a
 * video and two free. BuildChooser makes the panel with its UIChooseCar, and AddCard makes a card
 * with blank texts and empty stars. The nodes that depend on the car are stored in the card's
 * ChildCarChoose, where they can be filled in later.
 */
#include "scenes/garage/GarageWidgets.h"
#include "scenes/widgets/Layers.h"
#include "scenes/widgets/Panels.h"
#include "screens/common/Panel.h"
#include "screens/garage/ChildCarChoose.h"
#include "screens/garage/Garage.h"
#include "screens/garage/UIChooseCar.h"

namespace scenes::garage {
namespace {

constexpr Vec2 kCardSize{540, 720};

// Returns the label of the number and not of the caption: the caption is fixed, while the number
// depends on the car.
Ref<Text> StatLine(ui::Node card, const std::string& caption, float y) {
    const ui::Node line = ui::Plate(card, kCardSize.x - 64, 64).At(ui::kBottom, 0, y);
    ui::Label(line, caption, ui::Plain(30)).Tint(ui::kMist).At(ui::kMidLeft, 24, 0);
    return ui::Label(line, "0", ui::Outlined(40, true)).At(ui::kMidRight, -24, 0);
}

ChildCarChoose& AddCard(ui::Node row, const std::string& name, ui::Hue hue, bool forVideo) {
    const ui::Node node = ui::Card(row, kCardSize.x, kCardSize.y, hue).Named(name);
    auto& card = node.Add<ChildCarChoose>();
    ui::Picture(node, "glow").Size(480).CenterAt(ui::kTop, 0, -270).Tint(WithAlpha(kWhite, 0.7f));
    card.txtName =
        ui::Label(node, "", ui::Outlined(52, true)).Size(kCardSize.x - 48, 72).At(ui::kTop, 0, -22);
    card.stars = AddStars(ui::Row(node, 4).At(ui::kTop, 0, -96), 52);
    card.onStar = ui::Art("star");
    card.offStar = ui::Art("star_empty");
    card.car = ui::Picture(node).CenterAt(ui::kTop, 0, -270).Scale(1.45f);
    // The lines are 64 high and their offsets, 248 and 174, are 74 apart, which leaves a gap of
    // 10.
    card.txtSpeed = StatLine(node, "TOP SPEED", 248);
    card.txtAccel = StatLine(node, "ACCELERATION", 174);

    const ui::Node button =
        forVideo ? ui::VideoButton(node, "GET IT").OnClick(card, &ChildCarChoose::ClickAds)
                 : ui::TextButton(node, "FREE").OnClick(card, &ChildCarChoose::Click);
    button.Named("Take" + name).At(ui::kBottom, 0, 36);
    return card;
}

} // namespace

UIChooseCar& BuildChooser(ui::Node canvas) {
    const ui::Node panel = FadingPanel(canvas, "CarChooser");
    auto& chooser = panel.Add<UIChooseCar>();
    ui::Dimmer(panel);
    const ui::Node area = ContentArea(panel);
    // The trial goes on until a car is taken, and the next visit asks again.
    ui::BackButton(area).OnClick(chooser, [&chooser] {
        PanelOf(chooser).Hide();
        Garage::LeaveForCity();
    });
    ui::Ribbon(area, "CHOOSE YOUR FIRST CAR", 1060).At(ui::kCenter, 0, 390);
    const ui::Node cards = ui::Row(area, 40).At(ui::kCenter, 0, -70);
    // A braced list is evaluated from left to right, so the cards enter the row in the same order
    // in which they enter childCarChooses.
    chooser.childCarChooses = {AddCard(cards, "Left", ui::Hue::Orange, true),
                               AddCard(cards, "Middle", ui::Hue::Blue, false),
                               AddCard(cards, "Right", ui::Hue::Blue, false)};
    return chooser;
}

} // namespace scenes::garage
