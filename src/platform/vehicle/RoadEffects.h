#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <functional>

class ParticleSystem;
class SkidMarks;
class WheelCollider;

/// Smoke and rubber from sliding tyres, and sparks where the body hits something. It sits on the
/// object of the vehicle's rigid body.
class RoadEffects : public Component {
public:
    struct Tyre {
        Ref<WheelCollider> wheel;
        Ref<ParticleSystem> smoke; ///< Optional.
    };

    std::vector<Tyre> tyres;
    Ref<SkidMarks> marks;
    Ref<ParticleSystem> sparks;
    /// Asked every frame, since the garage changes it; without one the smoke is white.
    std::function<Color()> smokeColor;

    void LateUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDisable() override;
};
