#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <vector>

class Animator;
class CarCustomManager;
class DirectionArrow;
class NavmeshPathDraw;
class ParticleSystem;
class VehicleController;

/// Gives the player's car its stats and upgrades, and runs its lights, nitro and distance meter.
class CarComponent : public Component {
public:
    /// Metres driven for each km on the meter, which flatters the player.
    static constexpr float kMetresPerKm = 800;
    static constexpr float kNitroExtraSpeed = 30; ///< km/h on the top speed while nitro burns.

    Ref<VehicleController> carController;
    Ref<GameObject> brakeLight;
    Ref<DirectionArrow> directionArrow;
    float defaultSpeed = 0; ///< The upgraded top speed without nitro, in km/h.
    float defaultTorque = 0;
    Vec3 previousLoc;
    std::vector<Ref<ParticleSystem>> nitros; ///< The first tells whether the effects are running.
    Ref<Animator> camWin;
    Ref<CarCustomManager> carCustomManager;
    Ref<NavmeshPathDraw> navmeshPathDraw;

    void GetCarData(int id);
    void OnOffBrakeLight(float input);
    void OnOffNitro();
    void RecordDistance();
    void DrawPath(Transform& target);
    void StopPath();
    void PlayCamWin();

    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;

private:
    void StartNitro();
    void StopNitro();
    void CountAirTime();
};
