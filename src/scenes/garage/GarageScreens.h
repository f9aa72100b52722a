#pragma once

#include "platform/ui/builder/Node.h"

class UIInstance;

namespace scenes {

/// The car list, the customisation screen, the gift picker and the first car chooser.
void AddGarageScreens(ui::Node canvas, UIInstance& screens);

} // namespace scenes
