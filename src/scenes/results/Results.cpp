/*
 * Provides the two pieces that the result screens share: a dimmed, titled window beside the ad,
 * and a prize panel with coins and an amount.
 */
#include "scenes/results/Results.h"

#include "ads/ui/AdsBannerAreaCustom.h"
#include "scenes/widgets/Layers.h"

namespace scenes {

Popup ResultWindow(ui::Node root, const std::string& title, ui::Hue hue) {
    ui::Dimmer(root);
    // A player who sees no ads gets the window in the middle.
    const ui::Node area =
        ui::Group(ContentArea(root), "Beside the ad").FillWidth(2 * kResultCenterX);
    area.Add<AdsBannerAreaCustom>();
    const ui::Node window = ui::Panel(area, 1000, 780).At(ui::kCenter, 0, -36);
    return {root, window, ui::Ribbon(window, title, 820, hue).CenterAt(ui::kTop, 0, -8)};
}

// `top` is a distance downwards, hence the minus sign. The coins scale with the well: a height of
// 256 makes them 216 x 186. The amount starts at "0" and is returned for the caller to fill.
CoinPrize AddCoinPrize(ui::Node window, const std::string& caption, float top, float height) {
    const ui::Node well = ui::Well(window, 860, height).At(ui::kTop, 0, -top);
    ui::Rays(well, height).CenterAt(ui::kMidLeft, 200);
    ui::Picture(well, "coin_pile").Size(height - 40, height - 70).CenterAt(ui::kMidLeft, 200);
    ui::Label(well, caption, ui::kBody).Tint(ui::kMist).CenterAt(ui::kCenter, 160, 64);
    return {well, ui::Label(well, "0", ui::kHero).Tint(ui::kGold).CenterAt(ui::kCenter, 160, -30)};
}

} // namespace scenes
