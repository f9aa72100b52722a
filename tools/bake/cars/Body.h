#pragma once

#include "bake/cars/BodySurface.h"
#include "bake/cars/Coachwork.h"

namespace bake {

/// Adds the panels below the windows, the wheel arches, and what shows when a panel falls off.
void BuildBody(const BodySurface& surface, const Finishes& finishes, Detail detail, Coachwork& car);

} // namespace bake
