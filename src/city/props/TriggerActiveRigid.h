#pragma once

#include "platform/scene/Component.h"

#include <vector>

class RigidBody;

/// Sits on a trigger round a prop, and makes the prop physical only while the player's car is near.
/// Once hit, the prop stays loose.
class TriggerActiveRigid : public Component {
public:
    Ref<GameObject> target; ///< The prop.
    Ref<RigidBody> body;    ///< Added on the first approach.
    float mass = 75;        ///< kg.
    Ref<Collider> activeCollider;
    bool isImpacted = false;
    bool isImpactedDestroyThis = true;
    Ref<Collider> interactiveCollider;                  ///< The prop's own solid shape.
    std::vector<Ref<GameObject>> interactiveGameOjects; ///< Debris, shown on the first hit.

    /// Fills in the unset fields and puts the prop to rest. Call it when the prop has been built.
    void OnValidate();

    void ActiveRigid(bool active);
    /// Acts on the first call only.
    void Impact();
    void Reset();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision&) override { Impact(); }

private:
    void AdoptBody(RigidBody& existing);
};

/// Sits on the prop, which is what gets hit, and tells the trigger below it.
class TriggerActiveRigidDeActive : public Component {
public:
    Ref<TriggerActiveRigid> triggerActiveRigid;

    void OnValidate();
    void OnCollisionEnter(const Collision&) override;
};
