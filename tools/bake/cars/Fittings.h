#pragma once

#include "bake/cars/Cabin.h"

namespace bake {

/// Bolts a solid of a kit (a wing, a pipe, a rack) to the car. content/cars/README.md describes
/// the fields.
void AddFitting(const Content& fitting, const BodySurface& surface, const Cabin& cabin,
                const Finishes& finishes, Detail detail, Coachwork& car);

} // namespace bake
