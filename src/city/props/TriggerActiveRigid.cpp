/*
 * Lets a resting prop become a physics object when the player comes near, and shows its debris on
 * the first collision. OnValidate() wires the trigger to the target, which carries the solid
 * collider, the body and a relay component. The trigger calls ActiveRigid(), the relay passes
 * collisions to Impact(), and Reset() puts the prop back to rest.
 */
#include "city/props/TriggerActiveRigid.h"

#include "city/Player.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"

void TriggerActiveRigid::OnValidate() {
    if (!activeCollider) {
        activeCollider = gameObject().Get<Collider>();
        activeCollider->isTrigger = true;
        activeCollider->SetEnabled(true);
    }
    if (!target)
        target = gameObject().Parent();
    target->GetOrAddComponent<TriggerActiveRigidDeActive>().OnValidate();
    if (auto* existing = target->GetComponent<RigidBody>())
        AdoptBody(*existing);

    interactiveCollider = target->Get<Collider>();
    if (auto* mesh = dynamic_cast<MeshCollider*>(interactiveCollider.Get()))
        mesh->convex = true;
    interactiveCollider->isTrigger = false;
    interactiveCollider->SetEnabled(false);
    for (const Ref<GameObject>& debris : interactiveGameOjects) {
        if (debris)
            debris->SetActive(false);
    }
}

void TriggerActiveRigid::AdoptBody(RigidBody& existing) {
    // Keeps the mass of the existing body, since ActiveRigid() writes `mass` to the body on each
    // call.
    mass = existing.Mass();
    existing.SetKinematic(true);
    existing.SetDetectCollisions(false);
    body = existing;
    Log::Warning("Please remove Rigidbody in {} to improve Performance", target->name);
}

void TriggerActiveRigid::ActiveRigid(bool active) {
    // The trigger and the solid collider swap: one of the two is enabled after each call, never
    // both.
    activeCollider->SetEnabled(!active);
    interactiveCollider->SetEnabled(active);
    if (!body)
        body = target->AddComponent<RigidBody>();
    body->SetKinematic(!active);
    body->SetDetectCollisions(active);
    body->SetMass(mass);
    // Otherwise settling on the ground would count as its first hit.
    if (active && !isImpacted)
        body->RestUntilHit();
}

void TriggerActiveRigid::Impact() {
    // A loose prop can collide many times; the first collision alone counts until Reset().
    if (isImpacted)
        return;
    isImpacted = true;
    for (const Ref<GameObject>& debris : interactiveGameOjects) {
        // Caught per piece, so one that fails does not keep the rest hidden.
        try {
            if (debris)
                debris->SetActive(true);
        } catch (const std::exception& error) {
            Log::Error("{} ---- {}", gameObject().name, error.what());
        }
    }
    if (isImpactedDestroyThis)
        Destroy(gameObject());
}

void TriggerActiveRigid::Reset() {
    isImpacted = false;
    // Also creates a body if the prop has none, so there is one to destroy next. The reference is
    // then cleared, which makes a later ActiveRigid() add a new body.
    ActiveRigid(false);
    Destroy(*body);
    body = nullptr;
}

void TriggerActiveRigid::OnTriggerEnter(Collider& other) {
    if (Player::Is(other))
        ActiveRigid(true);
}

void TriggerActiveRigid::OnTriggerExit(Collider& other) {
    if (Player::Is(other) && !isImpacted)
        ActiveRigid(false);
}

void TriggerActiveRigidDeActive::OnValidate() {
    triggerActiveRigid = gameObject().GetComponentInChildren<TriggerActiveRigid>();
}

void TriggerActiveRigidDeActive::OnCollisionEnter(const Collision&) {
    if (triggerActiveRigid)
        triggerActiveRigid->Impact();
}
