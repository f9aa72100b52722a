#pragma once

#include "platform/scene/Component.h"

#include <vector>

class DetachablePart;
class ParticleSystem;
class VehicleController;
class WheelCollider;

/// The car's hit points: collisions take them, and as they fall it loses glass, panels and wheels.
class CarHP : public Component {
public:
    static constexpr int kWhole = 100;
    static constexpr int kRepairableBelow = 80;

    int hp = kWhole;
    Ref<VehicleController> carController;
    std::vector<Ref<DetachablePart>> detachParts; ///< At least two.
    std::vector<Ref<WheelCollider>> detachWheel;
    Ref<GameObject> glass;
    std::vector<Ref<ParticleSystem>> glassPar;
    Ref<ParticleSystem> exploVFX;
    Ref<ParticleSystem> fireVFX;

    /// Shows the damage that the car was saved with.
    void CarStatus();
    /// Shows fresh damage, with flying glass and panels.
    void BreakCarState();

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDisable() override;

private:
    int CarId() const;
    void ShowCondition();
    void Wreck();

    bool m_loaded = false;
};
