/*
 * Tracks which bodies are inside which trigger volumes and tells both sides when that changes.
 * Detect moves the volumes in the tree, drops overlaps that have ended, then looks for new ones;
 * it queues crossings, which Report delivers later. The tree finds volumes near a body by their
 * boxes, and Visitor settles it with the shapes themselves. An overlap shares ownership of its
 * volume, so a removed one can still be tested until the body leaves.
 */
#include "platform/physics/backend/TriggerSet.h"

#include "platform/physics/backend/Body.h"
#include "platform/scene/GameObject.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace {

bool Intersect(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
               const btTransform& poseB) {
    btGjkEpaSolver2::sResults result;
    // The casts hold because PhysicsWorld asks for convex shapes for triggers and parts of bodies.
    // Spheres of radius 0.5 and 0.3 have points as cores, so they meet when their centres are 0.8
    // apart or less.
    const bool apart =
        btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(&a), poseA,
                                  static_cast<const btConvexShape*>(&b), poseB, {1, 0, 0}, result);
    // The distance is between the shapes' cores, and a sphere is all margin.
    return !apart || result.distance <= a.getMargin() + b.getMargin();
}

btDbvtVolume BoxAround(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    return btDbvtVolume::FromMM(min, max);
}

void Tell(GameObject& listener, bool entered, const Ref<Collider>& other) {
    listener.Notify(entered ? "OnTriggerEnter" : "OnTriggerExit", [&](Component& component) {
        if (entered)
            component.OnTriggerEnter(*other);
        else
            component.OnTriggerExit(*other);
    });
}

} // namespace

btDbvtVolume TriggerSet::Volume::Box() const {
    return BoxAround(*shape, pose);
}

// The first part found inside stands for the whole body, which so counts once however many parts
// are in. A body that detects no collisions counts as outside.
Collider* TriggerSet::Volume::Visitor(const Body& body) const {
    if (!body.settings().detectsCollisions)
        return nullptr;
    for (const Body::Part& part : body.Parts())
        if (Intersect(*shape, pose, *part.shape, body.Origin() * part.local))
            return part.collider.Get();
    return nullptr;
}

void TriggerSet::Add(Collider& trigger, std::shared_ptr<btCollisionShape> shape) {
    auto volume = std::make_shared<Volume>(trigger, std::move(shape));
    volume->leaf = m_tree.insert(volume->Box(), volume.get());
    volume->index = m_volumes.size();
    m_volumeOf[&trigger] = volume.get();
    m_volumes.push_back(std::move(volume));
}

void TriggerSet::Remove(const Collider& trigger) {
    const auto entry = m_volumeOf.extract(&trigger);
    if (!entry)
        return;
    Volume& volume = *entry.mapped();
    // A null leaf marks the volume as removed for HasEnded, in case an overlap still holds it.
    m_tree.remove(std::exchange(volume.leaf, nullptr));
    // The last volume takes the vacant slot: removing B from A, B, C, D gives D the index 1 and
    // leaves A, D, C. DetectEntries relies on these indices.
    m_volumes.back()->index = volume.index;
    std::swap(m_volumes[volume.index], m_volumes.back());
    m_volumes.pop_back();
}

void TriggerSet::Remove(const Body& body) {
    std::vector<Crossing> left;
    std::erase_if(m_overlaps, [&](const Overlap& overlap) {
        if (overlap.body == &body)
            left.push_back({.trigger = overlap.volume->collider, .visitor = overlap.visitor});
        return overlap.body == &body;
    });
    // Exits are told after the erasing, so a listener cannot disturb it, and at once rather than
    // through the queue for Report.
    for (const Crossing& crossing : left)
        if (crossing.trigger && crossing.visitor)
            Tell(crossing.trigger->gameObject(), false, crossing.visitor);
}

void TriggerSet::Detect(const std::vector<Body*>& bodies) {
    for (const auto& volume : m_volumes) {
        if (volume->Follow()) {
            btDbvtVolume box = volume->Box();
            m_tree.update(volume->leaf, box);
        }
    }
    std::erase_if(m_overlaps, [this](const Overlap& overlap) { return HasEnded(overlap); });
    for (const Body* body : bodies)
        if (body->native.isInWorld() && body->native.isActive() && !body->Parts().empty())
            DetectEntries(*body);
}

bool TriggerSet::HasEnded(const Overlap& overlap) {
    Volume& volume = *overlap.volume;
    const Ref<Collider>& trigger = volume.collider;
    // A trigger that is gone, or whose object is inactive, ends the overlap without reporting an
    // exit.
    if (!trigger || !trigger->gameObject().IsActiveInHierarchy())
        return true;
    // Enabled again, it has a new volume, which reports whoever is inside afresh.
    if (!volume.leaf && trigger->IsActiveAndEnabled())
        return true;
    // Detect no longer moves a removed volume, so it catches up here.
    volume.Follow();
    if (volume.Visitor(*overlap.body))
        return false;
    m_crossings.push_back({false, trigger, overlap.visitor, overlap.body->solid.object});
    return true;
}

void TriggerSet::DetectEntries(const Body& body) {
    struct Gather : btDbvt::ICollide {
        void Process(const btDbvtNode* leaf) override {
            volumes.push_back(static_cast<Volume*>(leaf->data));
        }
        std::vector<Volume*> volumes;
    } near;
    m_tree.collideTV(m_tree.m_root,
                     BoxAround(*body.native.getCollisionShape(), body.native.getWorldTransform()),
                     near);

    for (const Volume* volume : near.volumes) {
        const bool known = std::ranges::any_of(m_overlaps, [&](const Overlap& overlap) {
            return overlap.body == &body && overlap.volume.get() == volume;
        });
        Collider* visitor = known ? nullptr : volume->Visitor(body);
        // A body does not set off triggers that are attached to itself.
        if (!visitor || volume->collider->AttachedBody() == &body.Owner())
            continue;
        m_overlaps.push_back({m_volumes[volume->index], &body, visitor});
        m_crossings.push_back({true, volume->collider, visitor, body.solid.object});
    }
}

void TriggerSet::Report() {
    for (const Crossing& crossing : std::exchange(m_crossings, {})) {
        // Listeners called earlier in this loop may have destroyed either side.
        if (!crossing.trigger || !crossing.visitor || !crossing.visitorObject)
            continue;
        Tell(crossing.trigger->gameObject(), crossing.entered, crossing.visitor);
        Tell(*crossing.visitorObject, crossing.entered, crossing.trigger);
    }
}
