#pragma once

#include "platform/vehicle/VehicleRig.h"

#include <string>

class RoadEffects;

/// What every kind of vehicle does with its baked model; content/cars/README.md lists the nodes.
namespace scenes {

/// The size, mass and wheels of an instance of a vehicle model, for `RigVehicle`.
VehicleShape MeasureVehicle(GameObject& model);

/// Switches the brake light off and starts the contact shadow. Police lamps flash when `flashing`
/// and stay dark otherwise.
void DressVehicle(GameObject& model, bool flashing = false);

/// Tyre smoke, skid marks and impact sparks.
RoadEffects& AddRoadEffects(VehicleController& vehicle);

/// The nodes named `prefix` + 0, 1, 2 and so on.
std::vector<GameObject*> NumberedNodes(GameObject& model, const std::string& prefix);

} // namespace scenes
