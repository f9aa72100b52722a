/*
 * Builds the row of counters and gives them to the `CurrencyManager` on the same node, which
 * writes the numbers.
 */
#include "scenes/widgets/CurrencyBar.h"

#include "screens/common/CurrencyManager.h"

namespace scenes {
namespace {

constexpr float kHeight = 84;

/// A number on a pill, with a picture over its left end.
ui::Node Counter(ui::Node bar, const std::string& name, const std::string& art, float width) {
    const ui::Node counter = ui::Box(bar, name, width, kHeight);
    // The pill starts 24 in, so the picture hangs over its end. The label starts at 84, where the
    // square picture stops.
    ui::Pill(counter, 0, 0).Fill({24, 9, 0, 9});
    ui::Picture(counter, art).Size(kHeight).At(ui::kMidLeft);
    ui::Label(counter, "0", ui::Outlined(40)).Fill({kHeight, 9, 20, 9});
    return counter;
}

} // namespace

ui::Node CurrencyBar(ui::Node parent, bool showDistance) {
    const BuildScope building;
    const ui::Node bar =
        ui::Row(parent, 20).Named("CurrencyBar").At(ui::kTopRight, -ui::kMargin, -24);
    // The manager writes to these texts in its `OnEnable`, so they must be set before that runs.
    auto& currency = bar.Add<CurrencyManager>();
    currency.txtCoins = Counter(bar, "Coins", "coin", 280);
    currency.txtGem = Counter(bar, "Gems", "gem", 230);
    // Without the distance, `txtKM` stays empty, which the manager checks for.
    if (showDistance)
        currency.txtKM = Counter(bar, "Distance", "distance", 280);
    return bar;
}

} // namespace scenes
