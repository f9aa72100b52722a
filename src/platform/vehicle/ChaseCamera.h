#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <memory>

class Camera;

/// Moves its object to follow the active player vehicle from behind, and stays out of walls.
class ChaseCamera : public Component {
public:
    ChaseCamera();
    ~ChaseCamera() override;

    /// Sits on a child object, so that shaking its local position does not fight the chase.
    Ref<Camera> camera;
    /// Vertical, in degrees: the view widens from the first at rest to the second at speed.
    float minFieldOfView = 36;
    float maxFieldOfView = 54;

    /// Looks around the vehicle by a finger's movement in canvas units (y up). The view swings
    /// back behind it shortly after the last call.
    void Drag(Vec2 delta);

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Rig;
    std::unique_ptr<Rig> m_rig;
};
