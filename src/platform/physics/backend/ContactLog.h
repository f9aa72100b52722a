#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

#include <map>

class btDispatcher;
class btPersistentManifold;
class GameObject;
class RigidBody;

/// Adds up Bullet's contacts over a step, and reports those that are new hits.
class ContactLog {
public:
    /// Call it after each substep.
    void Gather(btDispatcher& dispatcher);
    /// Call it once after the step.
    void Report();

private:
    struct Side {
        Ref<GameObject> object;
        Ref<RigidBody> body;
    };

    struct Pair {
        Side first;
        Side second;
        Vec3 impulse{0}; ///< On `first`, in this step.
        Vec3 point{0};
        Vec3 direction{0}; ///< Of the last impulse; zero while the pair is new.
        int stepsApart = 0;

        bool IsNewHit() const;
    };

    void Gather(const btPersistentManifold& manifold);
    static void Tell(const Side& listener, const Side& other, Vec3 impulse, Vec3 point);

    std::map<std::pair<int, int>, Pair> m_pairs; ///< By solid ids, the lower first.
};
