#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// A point of view that the real camera can take. Of the enabled ones the highest priority is
/// shown, and among equals the one enabled last. Move its object to move the view.
class VirtualCamera : public Component {
public:
    int priority = 10;
    float fieldOfView = 50;
    float blendSeconds = 0; ///< Of real time that the view takes to get here; 0 cuts.
    /// When set, the view turns to this. Between two cameras that both have one, a blend swings
    /// round the subject instead of passing through it.
    Ref<Transform> lookAt;
    Vec3 lookOffset; ///< From `lookAt`, in world space.

    void OnEnable() override;
    void OnDisable() override;
};
