/*
 * Adds up the impulses between touching pairs over the substeps of a step, then tells both objects
 * about those that count as new hits. Gather runs after a substep, sums into m_pairs and marks
 * touches of scenery on the bodies. Report runs once afterwards, judges and resets the sums, and
 * then calls OnCollisionEnter. A pair outlives its contact for some steps, so a rattling scrape is
 * not reported again and again.
 */
#include "platform/physics/backend/ContactLog.h"

#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/backend/Body.h"
#include "platform/scene/GameObject.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace {

/// A scrape rattles in and out of contact; gaps shorter than this are one touch.
constexpr int kStepsToForget = 15;
constexpr float kSteepestFloor = 0.5f; ///< The upward part of its normal.

void NoteTouch(Body* body, const btCollisionObject& other, Vec3 normal) {
    if (!body)
        return;
    if (body->settings().resting)
        body->EditSettings().resting = false;
    if (!other.isStaticOrKinematicObject())
        return;
    body->touchedScenery = true;
    // An upward part of 0.5 is a normal 60 degrees from vertical, so only steeper surfaces count
    // as walls. The sign is dropped, so a flat ceiling is no wall either.
    if (std::abs(normal.y) < kSteepestFloor)
        body->wallNormal = normal;
}

} // namespace

bool ContactLog::Pair::IsNewHit() const {
    if (impulse == Vec3(0))
        return false;
    if (direction == Vec3(0))
        return true;
    // One mesh can be both the road and a wall.
    const bool withScenery = !first.body || !second.body;
    // A turn of more than 60 degrees counts as a hit: a push that was (0, 1, 0) from the road and
    // is now (1, 0, 0) from a wall gives 0.
    return withScenery && glm::dot(glm::normalize(impulse), direction) < 0.5f;
}

void ContactLog::Gather(btDispatcher& dispatcher) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        Gather(*dispatcher.getManifoldByIndexInternal(i));
}

void ContactLog::Gather(const btPersistentManifold& manifold) {
    const btCollisionObject& objectA = *manifold.getBody0();
    const btCollisionObject& objectB = *manifold.getBody1();
    if (!objectA.isActive() && !objectB.isActive())
        return;
    const Solid& a = Solid::Of(objectA);
    const Solid& b = Solid::Of(objectB);
    const auto sideOf = [](const Solid& solid) {
        return Side{solid.object, solid.body ? &solid.body->Owner() : nullptr};
    };

    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& contact = manifold.getContactPoint(i);
        if (contact.getAppliedImpulse() <= 0)
            continue;
        const Vec3 normal = FromBullet(contact.m_normalWorldOnB);
        NoteTouch(a.body, objectB, normal);
        NoteTouch(b.body, objectA, -normal);

        const bool inOrder = a.id < b.id;
        // With ids 7 and 3 the key is (3, 7) whichever way round Bullet lists them. Its normal
        // points towards A, so it is negated when B has the lower id, and the sum stays the
        // impulse on first.
        Pair& pair = m_pairs[std::minmax(a.id, b.id)];
        pair.first = sideOf(inOrder ? a : b);
        pair.second = sideOf(inOrder ? b : a);
        pair.impulse += (inOrder ? normal : -normal) * contact.getAppliedImpulse();
        pair.point = FromBullet(contact.getPositionWorldOnB());
    }
}

void ContactLog::Report() {
    std::vector<Pair> hits;
    for (auto& [ids, pair] : m_pairs) {
        // Hits are copied before their sums are reset, and told after the loop, when m_pairs is up
        // to date.
        if (pair.IsNewHit())
            hits.push_back(pair);
        pair.stepsApart = pair.impulse == Vec3(0) ? pair.stepsApart + 1 : 0;
        pair.direction = NormalizeOr(std::exchange(pair.impulse, Vec3(0)), pair.direction);
    }
    std::erase_if(m_pairs,
                  [](const auto& entry) { return entry.second.stepsApart > kStepsToForget; });

    for (const Pair& hit : hits) {
        Tell(hit.first, hit.second, hit.impulse, hit.point);
        Tell(hit.second, hit.first, -hit.impulse, hit.point);
    }
}

void ContactLog::Tell(const Side& listener, const Side& other, Vec3 impulse, Vec3 point) {
    if (!listener.object || !other.object)
        return;
    const Collision collision{*other.object, other.body.Get(), impulse, point};
    listener.object->Notify("OnCollisionEnter",
                            [&](Component& component) { component.OnCollisionEnter(collision); });
}
