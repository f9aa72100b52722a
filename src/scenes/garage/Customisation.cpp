/*
 * Builds two screens that are reached from the car list: customisation, where parts are bought and
 * equipped, and the gift picker. Both use the shared board, actions and back button, and both hand
 * their nodes to a component on their panel. They also give it a container and a cell template,
 * from which it can fill its list of choices. The tabs for the kinds of part come from one table,
 * so a new kind starts as a new row there.
 */
#include "scenes/garage/GarageWidgets.h"
#include "scenes/widgets/CurrencyBar.h"
#include "scenes/widgets/Layers.h"
#include "scenes/widgets/Panels.h"
#include "screens/common/Panel.h"
#include "screens/garage/GaraManager.h"
#include "screens/garage/GaraVirtualCamera.h"
#include "screens/garage/UICustomCarGift.h"
#include "screens/garage/UIGaraCustom.h"
#include "screens/garage/btnCustomOption.h"

namespace scenes::garage {
namespace {

// Three columns with gaps of 16 take 3 * 196 + 2 * 16 = 620 units, which fits the board's width of
// 660.
constexpr Vec2 kCellSize{196, 150};
// The factory cell starts 20 below the top of the board and is 150 high, so it ends at 170. The
// dividing line fills 181 to 184, and the scrolling list begins right after it.
constexpr float kFactoryRowHeight = 184;

struct Category {
    ItemType kind;
    const char* caption;
    const char* art;
};

// The order here is the order of the tabs on screen and in btnCustomOptions. The art name needs a
// second picture with the suffix "_off" for a tab that is not chosen.
constexpr Category kCategories[] = {
    {ItemType::Skin, "SKIN", "part_skin"},         {ItemType::Color, "COLOR", "part_color"},
    {ItemType::Tire, "TIRES", "part_tire"},        {ItemType::Rim, "RIMS", "part_rim"},
    {ItemType::DishBrake, "BRAKES", "part_brake"}, {ItemType::Smoke, "SMOKE", "part_smoke"},
};

// The tab is made in its unchosen look. It holds both pairs of pictures, so changing state means
// swapping art on `bg` and `title` without building anything anew.
btnCustomOption& AddTab(ui::Node strip, const Category& category) {
    const ui::Node node = ui::Box(strip, category.caption, 290, 176);
    auto& tab = node.Add<btnCustomOption>();
    tab.itemType = category.kind;
    tab.bgOn = ui::Art("part_tab_on");
    tab.bgOff = ui::Art("part_tab_off");
    tab.titleOn = ui::Art(category.art);
    tab.titleOff = ui::Art(category.art + std::string("_off"));
    tab.bg = ui::Picture(node, tab.bgOff);
    tab.title = ui::Picture(node, tab.titleOff).At(ui::kCenter, 0, 26);
    ui::Label(node, category.caption, ui::Outlined(36, true)).At(ui::kCenter, 0, -40);
    node.OnClick(tab, &btnCustomOption::Click);
    return tab;
}

void AddPartList(ui::Node area, UIGaraCustom& custom) {
    const ui::Node board = Board(area);
    const ui::Node factory = ui::Box(board, "Factory", kCellSize.x, kCellSize.y);
    // The factory choice has a holder outside the scrolling list, so it stays in view however far
    // the parts are scrolled.
    custom.defaultChild = factory.At(ui::kTopLeft, 20, -20);
    ui::Label(board, "FACTORY", ui::Outlined(44, true)).At(ui::kTopLeft, 240, -42);
    ui::Label(board, "As the car was built", ui::Plain(28))
        .Tint(ui::kMist)
        .At(ui::kTopLeft, 240, -102);
    ui::Solid(board, WithAlpha(ui::kMist, 0.25f))
        .Size(kBoardWidth - 40, 3)
        .At(ui::kTop, 0, 3 - kFactoryRowHeight);

    const ui::List parts = ui::VerticalList(board, 3, 16);
    parts.view.Named("Parts").Fill({0, 12, 0, kFactoryRowHeight});
    custom.content = parts.content;
    custom.childOption = ItemCell(kCellSize.x, kCellSize.y);
}

void AddPartActions(ui::Node area, UIGaraCustom& custom) {
    const ui::Node actions = Actions(area);
    custom.btnAds = ui::VideoButton(actions, "FREE")
                        .Size(340, kActionsHeight)
                        .OnClick(custom, &UIGaraCustom::ClickAds);
    // AddBuyButtons needs currentItemData, ClickGem and ClickCoin on the screen. The buttons read
    // currentItemData through a function when they want it, so they follow the selection and need
    // no rewiring when it changes.
    const auto [gems, coins] = AddBuyButtons(actions, custom);
    custom.btnGems = gems;
    custom.txtGem = gems;
    custom.btnCoin = coins;
    custom.txtPrice = coins;
    custom.btnDone = ui::TextButton(actions, "EQUIP").OnClick(custom, &UIGaraCustom::ClickDone);
    // A plate and not a button: it has no handler, since there is nothing left to do for a part
    // that is already on the car.
    const ui::Node equipped = ui::Plate(actions, 380, kActionsHeight).Named("Equipped");
    ui::Label(equipped, "EQUIPPED", ui::Outlined(44, true)).WithArt("tick");
    custom.btnDoned = equipped;
}

} // namespace

UIGaraCustom& BuildCustomisation(ui::Node canvas) {
    const ui::Node panel = FadingPanel(canvas, "Customisation");
    auto& custom = panel.Add<UIGaraCustom>();
    AddTopShade(panel);
    const ui::Node area = ContentArea(panel);
    // The button already has a handler from BackToCarList that hides this screen and returns to
    // the list. ClickBack is attached to the same button for what this screen has to do itself.
    BackToCarList(area, custom, "CUSTOMIZE").OnClick(custom, &UIGaraCustom::ClickBack);
    CurrencyBar(area, false);
    AddPartList(area, custom);
    AddPartActions(area, custom);

    const ui::Node strip = ui::Row(area, 16).Named("Tabs").At(ui::kBottom, 0, 10);
    for (const Category& category : kCategories)
        custom.btnCustomOptions.emplace_back(AddTab(strip, category));
    return custom;
}

UICustomCarGift& BuildGiftPicker(ui::Node canvas) {
    const ui::Node panel = FadingPanel(canvas, "GiftPicker");
    auto& gift = panel.Add<UICustomCarGift>();
    AddTopShade(panel);
    const ui::Node area = ContentArea(panel);
    BackToCarList(area, gift, "WELCOME GIFT").OnClick(gift, [] {
        // GaraManager::Instance is read when the button is pressed and not while the screen is
        // built, so the showroom may be created after the UI.
        GaraManager::Instance->garaVirtualCamera->SwitchState(CameraType::Car);
    });

    const ui::Node board = Board(area);
    ui::Rays(board, 340, WithAlpha(ui::kGold, 0.5f)).CenterAt(ui::kTop, 0, -170);
    ui::Picture(board, "gift").Size(210).CenterAt(ui::kTop, 0, -170);
    const ui::Node prompt = ui::Label(board, "", ui::Outlined(48, true));
    // `mess` and `txtMess` come from one node, so the prompt that is placed here and the text that
    // is written later are the same label.
    gift.mess = prompt.Size(kBoardWidth - 40, 70).At(ui::kBottom, 0, 220);
    gift.txtMess = prompt;
    gift.content = ui::Row(board, 16).At(ui::kBottom, 0, 36).Object().transform();
    // Without the padlock the cell shows a gift in its corner, as these items are not bought.
    gift.childOption = ItemCell(kCellSize.x, 170, false);

    gift.btnApply =
        ui::TextButton(Actions(area), "APPLY").OnClick(gift, &UICustomCarGift::Click_Apply);
    // Where the choices were, and away from APPLY, so that a double tap does not drive off.
    const ui::Node play = ui::TextButton(board, "PLAY").WithIcon("flag-checkered");
    gift.btnPlay = play.At(ui::kBottom, 0, 110).OnClick(gift, [&gift] {
        PanelOf(gift).Hide();
        gift.Click_Play();
    });
    return gift;
}

} // namespace scenes::garage
