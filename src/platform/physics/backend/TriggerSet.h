#pragma once

#include "platform/physics/backend/PlacedShape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <unordered_map>
#include <vector>

class Body;

/// The trigger volumes, and the bodies inside them. They are kept out of Bullet's world, so a
/// trigger costs next to nothing until a moving body comes near.
class TriggerSet {
public:
    void Add(Collider& trigger, std::shared_ptr<btCollisionShape> shape);
    void Remove(const Collider& trigger);
    /// The triggers that the body was in hear that it left.
    void Remove(const Body& body);

    /// Finds who came and went in the last step; `Report` then tells them.
    void Detect(const std::vector<Body*>& bodies);
    void Report();

private:
    struct Volume : PlacedShape {
        using PlacedShape::PlacedShape;

        btDbvtVolume Box() const;
        /// The collider of `body` that reaches into it, or null.
        Collider* Visitor(const Body& body) const;

        btDbvtNode* leaf = nullptr; ///< Null once its collider has been disabled.
        size_t index = 0;
    };

    struct Overlap {
        std::shared_ptr<Volume> volume;
        const Body* body = nullptr;
        Ref<Collider> visitor;
    };

    struct Crossing {
        bool entered = false;
        Ref<Collider> trigger;
        Ref<Collider> visitor;
        Ref<GameObject> visitorObject;
    };

    bool HasEnded(const Overlap& overlap);
    void DetectEntries(const Body& body);

    btDbvt m_tree;
    std::vector<std::shared_ptr<Volume>> m_volumes;
    std::unordered_map<const Collider*, Volume*> m_volumeOf;
    std::vector<Overlap> m_overlaps;
    std::vector<Crossing> m_crossings;
};
