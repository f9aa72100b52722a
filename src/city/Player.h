#pragma once

#include "platform/scene/Ref.h"

class Collider;
class GameObject;
class VehicleController;

/// Short ways to the car that the player is driving.
namespace Player {

inline constexpr auto kTag = "Player";

bool Is(const GameObject& object);
bool Is(const Collider& collider);

/// Absent between one car and the next.
Ref<VehicleController> Vehicle();

} // namespace Player
