/*
 * Holds the pieces that the garage's screens share: the top shade, the board, the row of actions,
 * the back and buy buttons, the stars and the list cell. Positions are worked out from the common
 * sizes for the bar, the strip and the board, so the screens keep one plan when a size changes.
 * BuildCell makes a cell with its possible pictures in place, and ItemCell wraps it in a template
 * for lists that need many.
 */
#include "scenes/garage/GarageWidgets.h"

#include "Base/ui/UIAnim.h"
#include "screens/common/Panel.h"
#include "screens/garage/ChildOption.h"
#include "screens/garage/Garage.h"
#include "screens/garage/PriceButton.h"

namespace scenes::garage {
namespace {

constexpr int kStarCount = 5;
constexpr float kBadgeSide = 56;

GameObject& BuildCell(float width, float height, bool padlock) {
    const ui::Node cell = GameObject::Create("Cell");
    cell.Add<RectTransform>().sizeDelta = {width, height};
    auto& option = cell.Add<ChildOption>();
    cell.OnClick(option, &ChildOption::Click);

    ui::Card(cell, 0, 0).Fill();
    // The negative margin lets the yellow card stick out 6 units on each side, as a frame around
    // the selected cell.
    option.outline = ui::Card(cell, 0, 0, ui::Hue::Yellow).Fill(-6).Inactive();
    // There is one hidden picture for each kind of item, with margins to suit its art. A cell can
    // thus show any kind by switching on the matching one.
    const auto slot = [&](float margin) {
        return ui::Picture(cell).Fill({margin, margin + 8, margin, margin}).Inactive();
    };
    option.car = slot(4);
    option.skin = slot(10);
    option.tire = slot(12);
    option.rim = slot(12);
    option.color = slot(20);
    option.smoke = slot(14);

    const auto badge = [&](const std::string& art) {
        return ui::Picture(cell, art).Size(kBadgeSide).At(ui::kTopRight, -2, -2);
    };
    // `locked` is filled in both cases; without a padlock it holds the gift picture instead. It
    // shares its corner with the tick, which starts hidden.
    option.locked = badge(padlock ? "lock" : "gift");
    option.select = badge("tick").Inactive();
    option.enoughCondition =
        ui::Tag(cell, "READY", ui::Hue::Green, 140).At(ui::kTopLeft, 2, -2).Inactive();
    return cell;
}

} // namespace

void AddTopShade(ui::Node parent) {
    const ui::Node shade = ui::Solid(parent, WithAlpha(ui::kShade, 0.9f));
    shade.Size(0, kTopBarHeight + 30).At(ui::kTop).FillWidth();
    // The tint fades to clear at the lower edge, so the shade ends without a visible line.
    shade.Get<Image>().bottomTint = WithAlpha(kWhite, 0);
}

// The board is raised by (196 - 148) / 2 = 24 units, which centres it between the strip and the
// top bar. It catches touches so that a drag on it does not turn the view behind.
ui::Node Board(ui::Node parent) {
    return ui::Plate(parent, kBoardWidth, kBoardHeight)
        .Named("Board")
        .Tint(WithAlpha(ui::kShade, 0.93f))
        .At(ui::kMidLeft, ui::kMargin, (kStripHeight - kTopBarHeight) / 2)
        .CatchTouches();
}

ui::Node Actions(ui::Node parent) {
    return ui::Row(parent, 20)
        .Named("Actions")
        .At(ui::kBottomRight, -ui::kMargin, kStripHeight + 8);
}

ui::Node BackToCarList(ui::Node parent, Component& screen, const std::string& title) {
    ui::Label(parent, title, ui::kTitle).At(ui::kTopLeft, 196, -40);
    return ui::BackButton(parent).OnClick(screen, [&screen] {
        PanelOf(screen).Hide();
        Garage::ReturnToList();
    });
}

// A currency other than Coins gets the look of gems, while PriceButton keeps the value that was
// passed. `selected` is a function because the item can change after the button is built.
ui::Node BuyButton(ui::Node parent, UnlockType currency,
                   std::function<const BaseItemData*()> selected) {
    const bool coins = currency == UnlockType::Coins;
    const ui::Node button = ui::TextButton(parent, "0", coins ? ui::Hue::Yellow : ui::Hue::Purple)
                                .Named(coins ? "BuyWithCoins" : "BuyWithGems")
                                .Size(340, kActionsHeight)
                                .WithArt(coins ? "coin" : "gem");
    auto& price = button.Add<PriceButton>();
    price.currency = currency;
    price.selected = std::move(selected);
    return button;
}

std::vector<Ref<Image>> AddStars(ui::Node row, float size) {
    std::vector<Ref<Image>> stars;
    for (int i = 0; i < kStarCount; ++i)
        stars.push_back(ui::Picture(row, "star_empty").Size(size).Get<Image>());
    return stars;
}

Template ItemCell(float width, float height, bool padlock) {
    // The sizes are captured by value, since the template runs after this call has returned.
    return Template([=]() -> GameObject& { return BuildCell(width, height, padlock); });
}

} // namespace scenes::garage
