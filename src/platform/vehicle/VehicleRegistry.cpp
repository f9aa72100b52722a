/*
 * Makes a vehicle the player's: spawning instantiates the template and then goes through the same
 * registration as a vehicle that already exists.
 */
#include "platform/vehicle/VehicleRegistry.h"

#include "platform/scene/Template.h"
#include "platform/vehicle/VehicleController.h"

VehicleController& VehicleRegistry::SpawnPlayer(const Template& vehicle, Vec3 position,
                                                Quat rotation, bool controllable,
                                                bool engineRunning) {
    auto& controller = vehicle.Instantiate(position, rotation).Get<VehicleController>();
    RegisterPlayer(controller, controllable, engineRunning);
    return controller;
}

void VehicleRegistry::RegisterPlayer(VehicleController& vehicle, bool controllable,
                                     bool engineRunning) {
    // The vehicle registered before keeps its own control and engine state; only the reference
    // moves on.
    activePlayerVehicle = vehicle;
    vehicle.SetControllable(controllable);
    vehicle.SetEngineRunning(engineRunning);
}
