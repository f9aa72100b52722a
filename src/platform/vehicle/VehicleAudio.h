#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <memory>

class AudioSource;
class Content;
class VehicleController;
struct AudioClip;

/// How a vehicle sounds; see tuning/vehicle_audio.json. Each pair runs from least to most.
struct VehicleAudioTuning {
    static VehicleAudioTuning Read(const Content& table);

    Vec2 enginePitch;  ///< At idle and at the red line.
    Vec2 engineVolume; ///< Likewise.
    Vec2 skidSlip;     ///< The tyre slip at which the squeal starts and is loudest.
    Vec2 skidPitch;
    float skidVolume = 0;
    float nitroVolume = 0;
    Vec2 impactSpeed; ///< The jolt, in m/s, at which a hit is first heard and is loudest.
    float heavyImpactSpeed = 0;
};

/// Makes a vehicle heard: its engine, tyres, nitro and collisions. It sits on the object of the
/// controller. The loops fade out while the game stands still.
class VehicleAudio : public Component {
public:
    Ref<VehicleController> controller;
    VehicleAudioTuning tuning;

    /// Looping sources. The two engine sounds are blended by how hard it pulls.
    Ref<AudioSource> engineCoasting;
    Ref<AudioSource> enginePulling;
    Ref<AudioSource> skid;
    Ref<AudioSource> nitro;

    Ref<AudioSource> shots;
    std::shared_ptr<AudioClip> nitroStart;
    std::shared_ptr<AudioClip> lightImpact;
    std::shared_ptr<AudioClip> heavyImpact;

    void LateUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void UpdateEngine();
    void UpdateSkid();
    void UpdateNitro();

    bool m_boosting = false;
    double m_nextImpact = 0; ///< Game time before which no further hit is heard.
};
