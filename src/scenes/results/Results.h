#pragma once

#include "scenes/widgets/Panels.h"

class UILose;
class UIWinTalk;

namespace scenes {

/// The result screens keep the left 620 units free for the ad that stands beside them.
inline constexpr float kResultCenterX = 320;

UIWinTalk& BuildWinScreen(ui::Node canvas);
UILose& BuildLoseScreen(ui::Node canvas);

/// Dims `root` and puts a titled window, 1000 x 780, beside the ad.
Popup ResultWindow(ui::Node root, const std::string& title, ui::Hue hue);

struct CoinPrize {
    ui::Node well;
    ui::Node amount;
};

/// A pile of coins with a caption and a number, at the top of a result window.
CoinPrize AddCoinPrize(ui::Node window, const std::string& caption, float top, float height);

} // namespace scenes
