#pragma once

#include "platform/ui/builder/Node.h"

class UILose;
class UIWinTalk;

namespace scenes {

/// The result screens keep the left 620 units free for the ad that stands beside them.
inline constexpr float kResultCenterX = 320;

UIWinTalk& BuildWinScreen(ui::Node canvas);
UILose& BuildLoseScreen(ui::Node canvas);

} // namespace scenes
