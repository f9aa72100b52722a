#pragma once

#include <string>

class GameObject;
class VehicleController;

/// Things in the running game that commands refer to. Each throws a Failure when it is not there.
namespace playtest {

/// The first active object of that name; "car" is the player's.
GameObject& ObjectNamed(const std::string& name);
VehicleController& PlayerCar();

} // namespace playtest
