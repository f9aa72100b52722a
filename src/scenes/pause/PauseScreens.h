#pragma once

#include "platform/ui/builder/Node.h"

class UIInstance;
class UISetting;

namespace scenes {

/// Adds the pause screen and what it opens: the settings, the rate prompt and the notice.
void AddPauseScreens(UIInstance& screens, ui::Node canvas);

UISetting& BuildSettings(ui::Node canvas);

} // namespace scenes
