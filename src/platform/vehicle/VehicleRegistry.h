#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

class Camera;
class ChaseCamera;
class GameObject;
class Template;
class VehicleController;

/// Knows the player's vehicle and the cameras that watch it. Reach it through `Service`.
class VehicleRegistry {
public:
    Ref<VehicleController> activePlayerVehicle;
    /// Both are set by the chase camera when it is enabled.
    Ref<ChaseCamera> activePlayerCamera;
    Ref<Camera> activeMainCamera;

    VehicleController& SpawnPlayer(const Template& vehicle, Vec3 position, Quat rotation,
                                   bool controllable, bool engineRunning = true);
    void RegisterPlayer(VehicleController& vehicle, bool controllable, bool engineRunning);
};
