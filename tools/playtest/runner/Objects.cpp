/*
 * Looks up live objects for commands and turns a missing one into a Failure, so callers get a
 * reference and need no null check.
 */
#include "playtest/runner/Objects.h"

#include "platform/scene/Engine.h"
#include "platform/scene/World.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "playtest/runner/Game.h"

namespace playtest {

GameObject& ObjectNamed(const std::string& name) {
    // Tested first, so a scene object that is itself named "car" cannot be reached by this name.
    if (name == "car")
        return PlayerCar().gameObject();
    GameObject* object = Service<World>().FindActive(name);
    if (!object)
        throw Failure("no active object is named \"" + name + "\"");
    return *object;
}

VehicleController& PlayerCar() {
    const Ref<VehicleController>& car = Service<VehicleRegistry>().activePlayerVehicle;
    if (!car)
        throw Failure("the player has no car here");
    return *car;
}

} // namespace playtest
