#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <memory>

class NavMesh;
class RouteFollower;
class VehicleController;

/// Drives the vehicle controller of its object through the streets after a target, and rams it.
class AiDriver : public Component {
public:
    AiDriver();
    ~AiDriver() override;

    /// Without one it chases the active player vehicle.
    Ref<Transform> target;
    /// Without one it heads straight for the target.
    std::shared_ptr<const NavMesh> navMesh;
    /// The most it closes in by at the moment of a ram, in km/h.
    float ramSpeed = 30;
    /// The head start that the target gets after a ram, and a player who was wrecked or held up.
    float easeOffSeconds = 2.5f;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Transform* Quarry() const;
    void Plan(Vec3 from, Vec3 goal, Vec3 goalVelocity);

    Ref<VehicleController> m_vehicle;
    std::unique_ptr<RouteFollower> m_follower;
    float m_untilPlan = 0;
    float m_easeOffLeft = 0; ///< Seconds.
};
