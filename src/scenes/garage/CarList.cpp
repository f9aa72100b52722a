/*
 * Builds the garage's main screen, the list of cars with the buttons around it. BuildCarList makes
 * one panel that carries a UIGaraManager, and the helpers hang widgets below that panel and store
 * their nodes in the manager's fields, where it can update them later. Button handlers lead back
 * to the same manager or on to screens reached through UIInstance. Hint pointers go the other way,
 * from here into suggestCursor of UIInstance. The two empty stages made here are found by name
 * when the showroom cameras are set up.
 */
#include "scenes/garage/GarageWidgets.h"
#include "scenes/widgets/CurrencyBar.h"
#include "scenes/widgets/HintPointer.h"
#include "scenes/widgets/Layers.h"
#include "scenes/widgets/Panels.h"
#include "screens/common/Panel.h"
#include "screens/common/UISuggestCursor.h"
#include "screens/daily/UIDailyHunt.h"
#include "screens/garage/Garage.h"
#include "screens/garage/UICustomCarGift.h"
#include "screens/garage/UIDetailBoard.h"
#include "screens/garage/UIGaraCustom.h"
#include "screens/garage/UIGaraManager.h"
#include "screens/garage/UIViewCar.h"
#include "screens/pause/UISetting.h"
#include "screens/root/UIInstance.h"

namespace scenes::garage {
namespace {

void AddTopBar(ui::Node main, UIGaraManager& list, UIInstance& screens) {
    ui::BackButton(main).OnClick(list, [&list] {
        PanelOf(list).Hide();
        Garage::LeaveForCity();
    });
    const ui::Node menu = ui::Row(main, 16).At(ui::kTopLeft, 188, -24);
    // The handler keeps a reference to `screens` and reads uISetting when pressed, so the settings
    // screen may be assigned after this bar is built. The daily hunt button relies on the same
    // thing.
    ui::IconButton(menu, "settings", ui::Hue::Navy)
        .Named("Settings")
        .OnClick(list, [&list, &screens] { SwapScreens(list, *screens.uISetting); });
    ui::TextButton(menu, "DAILY", ui::Hue::Orange)
        .Named("Daily hunt")
        .Size(250, 112)
        .FontSize(40)
        .WithIcon("trophy")
        .OnClick(list, [&list, &screens] {
            PanelOf(list).Hide();
            screens.uIDailyHunt->Open();
        });

    const ui::Node gems =
        ui::VideoButton(main, "+" + std::to_string(UIGaraManager::kFreeGems) + " <sprite=ui/gem>")
            .Named("FreeGems")
            .Size(280, 104)
            .FontSize(40)
            .At(ui::kTopRight, -886, -18)
            .OnClick(list, &UIGaraManager::GetFreeGemsAds);
    screens.suggestCursor[UIInstance::kFreeGemsHint] = HintPointer(gems, {0, -1}, 40);
    CurrencyBar(main);
}

// Places the distance condition, CLAIM, the video unlock and the two prices side by side and
// leaves them active. The manager receives the nodes, so showing the one that fits the selected
// car is a matter of its fields.
void AddUnlockActions(ui::Node actions, UIGaraManager& list) {
    const ui::Node condition = ui::Plate(actions, 560, kActionsHeight).Named("UnlockCondition");
    ui::Picture(condition, "distance").Size(84).At(ui::kMidLeft, 18, 0);
    list.txtKm =
        ui::Label(condition, "", ui::Outlined(32)).Size(430, 48).At(ui::kTopRight, -16, -12);
    // What is kept is the bar's inner Fill node, not its frame, because the fill is the part that
    // shows how far the player has got.
    list.fillKm = ui::Bar(condition, 420, 36).At(ui::kBottomRight, -22, 18)["Fill"];
    list.unlockCondition = condition;

    list.btnClaim = ui::TextButton(actions, "CLAIM").OnClick(list, &UIGaraManager::ClickClaim);
    list.btnAds = ui::VideoButton(actions, "UNLOCK").OnClick(list, &UIGaraManager::ClickAds);
    // The pair comes back with gems first. Both halves have the same type, so swapping the two
    // names would still compile and would put the gem price in the coin fields.
    const auto [gems, coins] = AddBuyButtons(actions, list);
    list.btnGems = gems;
    list.txtGems = gems;
    list.btnCoin = coins;
    list.txtCoin = coins;
}

void AddActions(ui::Node main, UIGaraManager& list, UIInstance& screens) {
    const ui::Node actions = Actions(main);
    AddUnlockActions(actions, list);
    // Whichever way the car is unlocked, its button is the last in the row.
    const ui::Node last = ui::Box(actions, "WhenLocked", 340, kActionsHeight).At(ui::kMidRight);
    // Taken out of the row's layout, the box lies over the last button instead of claiming a place
    // of its own. Its size of 340 by kActionsHeight is the one BuyButton gives its buttons.
    list.whenLocked = last.IgnoreLayout();
    screens.suggestCursor[UIInstance::kUnlockHint] = HintPointer(last, {0, 1}, 50);

    const ui::Node custom = ui::TextButton(actions, "CUSTOMIZE", ui::Hue::Blue)
                                .Size(410, kActionsHeight)
                                .FontSize(44)
                                .WithIcon("palette")
                                .OnClick(list, [&list, &screens] {
                                    // ClickCustom runs before the swap, so whatever it prepares is
                                    // in place when the customisation screen shows.
                                    list.ClickCustom();
                                    SwapScreens(list, *screens.uiGaraCustom);
                                });
    list.btnCustom = custom;
    screens.suggestCursor[UIInstance::kCustomiseHint] = HintPointer(custom, {0, 1}, 50);
    list.btnRace =
        ui::TextButton(actions, "RACE").WithIcon("flag-checkered").OnClick(list, [&list] {
            PanelOf(list).Hide();
            list.ClickRace();
        });
}

void AddOffers(ui::Node main, UIGaraManager& list, UICustomCarGift& gift) {
    // The offset is -148 + 16 = -132, so the offers reach 16 units up into the height of the top
    // bar.
    const ui::Node offers = ui::Row(main, 16).At(ui::kTopRight, -ui::kMargin, -kTopBarHeight + 16);
    list.repairCar = ui::VideoButton(offers, "REPAIR", ui::Hue::Red)
                         .Size(300, 104)
                         .FontSize(40)
                         .Pulse()
                         .OnClick(list, &UIGaraManager::ClickRepair);
    list.btnGift = ui::TextButton(offers, "GIFT", ui::Hue::Yellow)
                       .Size(230, 104)
                       .FontSize(40)
                       .WithArt("gift")
                       .Pulse()
                       .OnClick(list, [&list, &gift] {
                           // UseSelectedCar comes before the swap, so the choice made in the list
                           // is settled when the gift picker shows.
                           list.UseSelectedCar();
                           SwapScreens(list, gift);
                       });
}

void AddStrip(ui::Node main, UIGaraManager& list) {
    const ui::List cars = ui::HorizontalList(main, 1, 16);
    cars.view.Named("Cars").Size(0, kStripHeight).At(ui::kBottom).FillWidth(20, 20);
    list.content = cars.content;
    // Cells 166 high in a strip of 196 leave 30 units to spare. Raising kStripHeight for taller
    // cells also moves the board, the actions and the camera stage, which are placed from it.
    list.childOption = ItemCell(270, 166);
}

// Starts inactive. Its back button calls SetFreeView(false) instead of hiding the panel, because
// free view is a mode of the car list and not a screen of its own.
ui::Node FreeView(ui::Node area, UIGaraManager& list, UIInstance& screens) {
    const ui::Node view = ui::Group(area, "FreeView").Inactive();
    ui::BackButton(view).OnClick(list, [&list, &screens] {
        list.SetFreeView(false);
        screens.BtnDelay();
    });
    const ui::Node note = ui::Pill(view, 760, 64).At(ui::kBottom, 0, ui::kMargin);
    ui::Label(note, "Drag to look around. Double tap to return.", ui::kCaption).Fill();
    return view;
}

} // namespace

UIGaraManager& BuildCarList(ui::Node canvas, UIInstance& screens, UICustomCarGift& gift) {
    const ui::Node panel = FadingPanel(canvas, "CarList");
    auto& list = panel.Add<UIGaraManager>();
    // Made ahead of the other widgets so that it lies beneath them and gets the touches they leave
    // over.
    ui::Group(panel, "Showroom").CatchTouches().Add<UIViewCar>();
    AddTopShade(panel);

    const ui::Node area = ContentArea(panel);
    // The insets run left, bottom, right, top. The bottom one is 196 + 120 = 316, which clears the
    // strip and the actions, and the top one is 148 + 40 = 188. CreateCameraRig requires both
    // stages by name, so they must stay under this panel.
    ui::Group(area, kStage)
        .Fill({kBoardWidth + 2 * ui::kMargin, kStripHeight + kActionsHeight, ui::kMargin,
               kTopBarHeight + 40});
    ui::Group(area, kFreeStage).Fill(100);
    list.freeView = FreeView(area, list, screens);

    // `main` and the free view are siblings, so either can be hidden without taking the other with
    // it.
    const ui::Node main = ui::Group(area, "Main");
    list.main = main;
    const ui::Node tip = ui::Pill(main, 390, 52)
                             .At(ui::kTopLeft, kBoardWidth + ui::kMargin + 20, -kTopBarHeight - 8);
    ui::Label(tip, "Double tap to look around", ui::Plain(28)).Fill();
    AddStrip(main, list);
    list.uiDetailBoard = BuildDetailBoard(main, screens);
    AddOffers(main, list, gift);
    AddActions(main, list, screens);
    AddTopBar(main, list, screens);
    return list;
}

} // namespace scenes::garage
