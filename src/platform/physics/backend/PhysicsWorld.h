#pragma once

#include "platform/physics/backend/RayQuery.h"
#include "platform/scene/Engine.h"

class Body;
class Collider;

/// Holds the enabled colliders and bodies, steps them, and then reports what touched what.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);
    void NoteStaleBody() { m_stale = true; }

    /// Hands waiting changes to Bullet. They wait so that fields can be set in any order.
    void Sync() {
        if (m_stale)
            ApplyChanges();
    }

    const std::vector<Body*>& Bodies();
    std::optional<RaycastHit> Cast(const RayQuery& query);

    void Step(Phase phase) override;

private:
    struct State;

    void ApplyChanges();
    void Place(Collider& collider);
    void PlaceAgainBelow(Body& body);
    void Simulate();
    int SubstepCount() const;
    void UndoTunnelling(Body& body);

    std::unique_ptr<State> m_state;
    bool m_stale = false;
};
