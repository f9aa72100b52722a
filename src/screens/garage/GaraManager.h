#pragma once

#include "platform/scene/Component.h"

class Camera;
class GaraVirtualCamera;
class ParticleSystem;
class TimelinePlayer;
struct CarItemData;

/// Runs one visit to the garage: its first screen, the car on show and the new-car sequence.
class GaraManager : public Component {
public:
    static inline Ref<GaraManager> Instance;

    Ref<Camera> camGara;
    Ref<GaraVirtualCamera> garaVirtualCamera;
    Ref<Transform> carSpot;
    Ref<GameObject> car;
    Ref<ParticleSystem> upgradeFx;
    Ref<TimelinePlayer> timeline;
    Ref<ParticleSystem> healFx;

    /// True when the last daily reward was claimed before today.
    static bool CheckTime();

    /// Replaces the car on show with a fresh copy, which wears its saved parts.
    void ShowCar(const CarItemData& item);

    /// Hides the car list and plays the new-car sequence, whose end calls `UnlockCarDone`.
    void UnlockCarCamera();
    void UnlockCarDone();
    void PlayEngineSound();

    void Awake() override;
    void Start() override;
};
