#pragma once

#include "platform/ui/builder/Node.h"

namespace scenes {

/// A button that appears in debug mode and opens the testers' ad switches.
void BuildAdsDebugPanel(ui::Node parent);

} // namespace scenes
