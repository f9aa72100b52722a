#include "platform/vehicle/RoadEffects.h"

#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SkidMarks.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/WheelCollider.h"

namespace {

constexpr float kFirstMarkSlip = 0.2f;
constexpr float kFullMarkSlip = 0.7f;
constexpr float kThickestSmoke = 1.8f; ///< Times the rate of the effect.
constexpr float kSparkJolt = 1.5f;     ///< The change of speed, in m/s, from which a hit sparks.

} // namespace

void RoadEffects::LateUpdate() {
    const Color tint = smokeColor ? smokeColor() : kWhite;
    for (size_t i = 0; i < tyres.size(); ++i) {
        const WheelCollider& wheel = *tyres[i].wheel;
        const WheelCollider::Contact& contact = wheel.contact;
        const float strength =
            contact.grounded ? InverseLerp(kFirstMarkSlip, kFullMarkSlip, contact.slip) : 0;
        if (strength > 0) {
            // The contact is from the last physics step, which runs ahead of the drawn wheel.
            const Vec3 hub = wheel.transform().Position();
            const float height = glm::dot(hub - contact.point, contact.normal);
            marks->Add(i, hub - contact.normal * height, contact.normal, strength);
        } else {
            marks->End(i);
        }
        if (const Ref<ParticleSystem>& smoke = tyres[i].smoke) {
            smoke->tint = tint;
            smoke->rateScale = strength * kThickestSmoke;
        }
    }
}

void RoadEffects::OnCollisionEnter(const Collision& collision) {
    if (glm::length(collision.impulse) < kSparkJolt * gameObject().Get<RigidBody>().Mass())
        return;
    sparks->transform().SetPosition(collision.point);
    sparks->Play();
}

void RoadEffects::OnDisable() {
    // A recycled vehicle must not join its next mark to this one.
    for (size_t i = 0; marks && i < tyres.size(); ++i)
        marks->End(i);
}
