/*
 * Recognises the player's car by its tag and asks the vehicle registry for the current one on each
 * call, so no reference to a replaced car is held here.
 */
#include "city/Player.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace Player {

bool Is(const GameObject& object) {
    return object.tag == kTag;
}

bool Is(const Collider& collider) {
    return Is(collider.gameObject());
}

Ref<VehicleController> Vehicle() {
    return Service<VehicleRegistry>().activePlayerVehicle;
}

} // namespace Player
