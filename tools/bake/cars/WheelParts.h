#pragma once

#include "bake/common/Model.h"
#include "platform/core/Content.h"

/// The parts of a wheel, from the entries of content/cars/wheels.json. All are made for a wheel of
/// radius 1 that turns about X and shows its face towards +X, so any part fits any car.
namespace bake {

constexpr float kUnitWheelWidth = 0.76f;

Mesh TireMesh();
Mesh DiscMesh();
Mesh CaliperMesh();
Mesh RimMesh(const Content& rim);
/// Tyre and hub cap in one, for traffic.
Mesh PlainWheelMesh();

/// Each adds a material with its texture and gives its number.
int AddTireMaterial(Model& model, const std::string& name, const Content& tire);
int AddDiscMaterial(Model& model, const std::string& name, const Content& disc);
int AddRimMaterial(Model& model, const std::string& name, const Content& rim);

} // namespace bake
