#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/vehicle/ChaseFraming.h"

#include <memory>

class Camera;

/// Follows the active player vehicle from behind, stays out of walls and leaves, and never rises
/// past an edge that would hide the car. With a wall close behind it climbs to look down on the
/// car, or swings round it where a roof keeps it from climbing, easing there; it keeps the whole
/// of the car in the part of the picture that the HUD leaves free. Its view stays between the
/// two limits: a car too big for the picture is framed by where the camera stands. It moves the
/// virtual camera of its object, and adds one of low priority when there is none. The garden
/// plants lie flat under the car that it follows.
class ChaseCamera : public Component {
public:
    ChaseCamera();
    ~ChaseCamera() override;

    Ref<Camera> camera; ///< The real one; the main camera unless set.
    /// Vertical, in degrees: the view widens from the first at rest to the second at speed.
    float minFieldOfView = 36;
    float maxFieldOfView = 54;
    FreeView freeView; ///< The whole picture unless the HUD is laid over it.

    /// Looks around the vehicle by a finger's movement in canvas units (y up). The view swings
    /// back behind it shortly after the last call.
    void Drag(Vec2 delta);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Rig;
    std::unique_ptr<Rig> m_rig;
};
