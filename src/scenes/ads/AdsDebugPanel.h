#pragma once

#include "platform/ui/builder/Node.h"

namespace scenes {

/// A button that appears in debug mode and opens the testers' ad switches. `parent` must
/// be inside the ads object.
void BuildAdsDebugPanel(ui::Node parent);

} // namespace scenes
