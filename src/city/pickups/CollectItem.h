#pragma once

#include "data/progress/PickupCooldown.h"
#include "platform/scene/Component.h"

class MeshRenderer;
class ParticleSystem;
class WorldText;

/// A pickup of the free city. Once taken it turns pale and counts down until it is ready again;
/// the seconds left carry over to the next load.
class CollectItem : public Component, public PickupCooldown {
public:
    Ref<MeshRenderer> item;
    Ref<ParticleSystem> particle;
    Ref<Collider> itemCol;
    Ref<WorldText> txtTime;
    Ref<GameObject> gbTime;
    int coutDownTime = 0; ///< Seconds.
    WaitSeconds oneSecond{1};

    void Start() override;
    virtual void CollectedAction();
    virtual void Off();
    virtual void On();

    void OnTriggerEnter(Collider& other) override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;

protected:
    /// Adds this pickup to `cooling` or takes it off again; it never takes off another's count.
    void Tally(int& cooling, bool isCooling);

private:
    Routine countTime(bool fromData);
    void ShowReady(bool ready);
    void StoreCooldown();

    RoutineHandle m_cooldown;
    bool m_loaded = false;
    bool m_tallied = false;
};
