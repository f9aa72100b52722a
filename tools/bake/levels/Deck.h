#pragma once

#include "bake/common/Model.h"
#include "bake/levels/Course.h"

namespace bake {

/// Adds the solid road of a track, with its rails and underside, painted in a theme's colours.
void AddDeck(Model& model, const Course& course, const Content& theme);

} // namespace bake
