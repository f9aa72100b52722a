#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/backend/BulletMath.h"
#include "platform/scene/Transform.h"

class btCollisionShape;

/// A collider's shape, and where its transform last put it.
struct PlacedShape {
    PlacedShape(Collider& source, std::shared_ptr<btCollisionShape> geometry)
        : collider(source), transform(&source.transform()), shape(std::move(geometry)) {
        Place();
    }

    /// Catches up with the transform, and tells whether it had moved.
    bool Follow() {
        if (transform->Revision() == revision)
            return false;
        Place();
        return true;
    }

    void Place() {
        revision = transform->Revision();
        pose = ToBullet(transform->TransformPoint(collider->center), transform->Rotation());
    }

    Ref<Collider> collider;
    const Transform* transform; ///< Valid while the collider is; unchecked, as every step reads it.
    unsigned revision = 0;
    std::shared_ptr<btCollisionShape> shape;
    btTransform pose;
};
