#pragma once

#include "platform/ui/builder/Widgets.h"

namespace scenes {

/// The player's coins, gems and distance in a row, 84 high, at the top right of `parent`, kept
/// current by a `CurrencyManager`. Its children are "Coins", "Gems" and "Distance".
ui::Node CurrencyBar(ui::Node parent, bool showDistance = true);

} // namespace scenes
