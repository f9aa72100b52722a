#pragma once

#include "platform/ui/builder/Node.h"

class UISuggestCursor;

namespace scenes {

/// A hidden hand that, once started, points at the centre of `button` from the side that the unit
/// vector `from` names, coming as close as `gap`.
UISuggestCursor& HintPointer(ui::Node button, Vec2 from, float gap);

} // namespace scenes
