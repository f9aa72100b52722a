#pragma once

#include "bake/cars/BodySurface.h"
#include "bake/cars/Coachwork.h"

namespace bake {

/// Lays a flat shape of a kit (a lamp, a grille, a seam) on both sides of the car, following its
/// curves. content/cars/README.md describes the fields.
void AddMark(const Content& mark, const BodySurface& surface, const Finishes& finishes,
             Detail detail, Coachwork& car);

} // namespace bake
