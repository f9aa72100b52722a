#pragma once

#include "bake/cars/BodySurface.h"
#include "bake/common/Model.h"

/// The meshes that travel with a car without being part of it.
namespace bake {

/// A halo that faces backwards and fades to nothing at its edge.
Mesh Glow(Vec2 radius, Color color);

/// Casts the car's shadow. It lies just inside the body, so that it shades none of it.
Mesh Silhouette(const BodySurface& surface);

/// The soft dark patch on the road under a car.
Mesh ContactShade(const CarShape& shape);

/// Floats over the car and points along +Z.
Model DirectionArrowModel();

} // namespace bake
