#pragma once

#include "platform/ui/builder/Node.h"

namespace scenes {

/// The order of the game's canvases. The ad service draws above them all.
inline constexpr int kHudOrder = 10;
inline constexpr int kScreensOrder = 20;
inline constexpr int kSplashOrder = 30;
inline constexpr int kNoticeOrder = 40;

/// A group that keeps clear of notches and of the banner ad.
ui::Node ContentArea(ui::Node parent);

} // namespace scenes
