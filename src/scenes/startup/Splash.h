#pragma once

#include "platform/ui/builder/Node.h"

class BootSplash;

namespace scenes {

/// Builds the splash with the controller that `settings` names, and the update panel.
BootSplash& BuildSplash(const Content& settings);

/// Each adds its controller to `splash` and its controls to `window`.
BootSplash& AddAgeGate(ui::Node splash, ui::Node window);
BootSplash& AddCarVote(ui::Node splash, ui::Node window, const Content& carIds);

} // namespace scenes
