#pragma once

#include "platform/ui/builder/Node.h"

class AnimCollect;

namespace scenes {

/// The hidden card that presents coins or gems over `parent` until it is tapped.
AnimCollect& RewardCard(ui::Node parent);

} // namespace scenes
