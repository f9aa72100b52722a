#pragma once

#include "data/Enums.h"
#include "platform/scene/Template.h"
#include "platform/ui/builder/Widgets.h"

class UIChooseCar;
class UICustomCarGift;
class UIDetailBoard;
class UIGaraCustom;
class UIGaraManager;
class UIInstance;
struct BaseItemData;

/// What the garage's screens are built from. They share one plan: a bar along the top, a strip
/// along the bottom, a board at the left, and the actions at the right above the strip. The car
/// stands in what is left.
namespace scenes::garage {

inline constexpr float kTopBarHeight = 148;
inline constexpr float kStripHeight = 196;
inline constexpr float kBoardWidth = 660;
inline constexpr float kBoardHeight = 620;
inline constexpr float kActionsHeight = 120;

/// The empty rectangles of the car list in which the cameras frame the car.
inline constexpr auto kStage = "Stage";
inline constexpr auto kFreeStage = "FreeStage";

UIGaraManager& BuildCarList(ui::Node canvas, UIInstance& screens, UICustomCarGift& gift);
UIDetailBoard& BuildDetailBoard(ui::Node parent, UIInstance& screens);
UIGaraCustom& BuildCustomisation(ui::Node canvas);
UICustomCarGift& BuildGiftPicker(ui::Node canvas);
UIChooseCar& BuildChooser(ui::Node canvas);

/// Darkens the top of the showroom, so that the bar there is easy to read.
void AddTopShade(ui::Node parent);
ui::Node Board(ui::Node parent);
ui::Node Actions(ui::Node parent);
/// A back button that returns from `screen` to the car list, with a title beside it.
ui::Node BackToCarList(ui::Node parent, Component& screen, const std::string& title);
/// A button for a price in coins or gems, grey while the player cannot pay for `selected`.
ui::Node BuyButton(ui::Node parent, UnlockType currency,
                   std::function<const BaseItemData*()> selected);

/// The buttons that buy the item selected on `screen`: with gems, and with coins.
template <class Shop>
std::pair<ui::Node, ui::Node> AddBuyButtons(ui::Node parent, Shop& screen) {
    const auto selected = [&screen] { return screen.currentItemData; };
    return {BuyButton(parent, UnlockType::Gems, selected).OnClick(screen, &Shop::ClickGem),
            BuyButton(parent, UnlockType::Coins, selected).OnClick(screen, &Shop::ClickCoin)};
}

/// Five empty stars in `row`.
std::vector<Ref<Image>> AddStars(ui::Node row, float size);
/// A list cell with a `ChildOption`. One whose item is free for the taking shows no padlock.
Template ItemCell(float width, float height, bool padlock = true);

} // namespace scenes::garage
