/*
 * Keeps Bullet's world in line with the scene and runs it a fixed step at a time. Added colliders
 * wait in a list until Sync places them as triggers, parts of a body or scenery of their own.
 * Simulate moves the scenery, splits the step into substeps by the speed of the fastest body, and
 * gathers contacts after each. Trigger detection follows, and the reports to the scene come last.
 * A separate phase draws the bodies between steps.
 */
#include "platform/physics/backend/PhysicsWorld.h"

#include "platform/physics/RigidBody.h"
#include "platform/physics/backend/Body.h"
#include "platform/physics/backend/ContactLog.h"
#include "platform/physics/backend/ShapeCache.h"
#include "platform/physics/backend/TriggerSet.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

namespace {

constexpr float kLongestSubstepMove = 0.4f; ///< Metres; less than half the height of a car.
constexpr int kMostSubsteps = 5;

/// A collider without a body.
struct Scenery : PlacedShape {
    using PlacedShape::PlacedShape;

    btCollisionObject native;
    Solid solid;
};

/// Keeps bodies from catching on the seams between the triangles of a flat surface.
bool SmoothSeam(btManifoldPoint& contact, const btCollisionObjectWrapper* first, int, int,
                const btCollisionObjectWrapper* second, int part, int triangle) {
    // The mesh is looked up through the object, as the wrapper's own shape is a single triangle
    // here. The adjustment reads the edge information that ShapeCache attached to the mesh.
    if (second->getCollisionObject()->getCollisionShape()->getShapeType() ==
        TRIANGLE_MESH_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(contact, second, first, part, triangle,
                                     BT_TRIANGLE_CONCAVE_DOUBLE_SIDED);
    return true;
}

} // namespace

struct PhysicsWorld::State {
    void AddScenery(Collider& collider, std::shared_ptr<btCollisionShape> shape) {
        auto added = std::make_unique<Scenery>(collider, std::move(shape));
        added->solid = {.id = ++lastId, .object = collider.gameObject()};
        btCollisionObject& native = added->native;
        native.setUserPointer(&added->solid);
        native.setCollisionShape(added->shape.get());
        native.setWorldTransform(added->pose);
        // Bullet multiplies these by the body's, so the body alone decides.
        native.setFriction(1);
        native.setRestitution(1);
        native.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                 btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        // Sleeping scenery lets ContactLog skip its contacts with sleeping bodies. Bullet does not
        // refresh the box of a sleeping object by itself, so MoveScenery does.
        native.setActivationState(ISLAND_SLEEPING);
        // A mask of 0 lets these two layers collide with nothing, yet they stay in the broadphase,
        // where rays find them.
        if (collider.gameObject().layer == PhysicsLayer::kCanopy)
            dynamics.addCollisionObject(&native, SolidGroup::kCanopy, 0);
        else if (collider.gameObject().layer == PhysicsLayer::kScreen)
            dynamics.addCollisionObject(&native, SolidGroup::kScreen, 0);
        else
            dynamics.addCollisionObject(&native, SolidGroup::kScenery,
                                        SolidGroup::kMoving | SolidGroup::kDebris);
        sceneryInOrder.push_back(added.get());
        scenery[&collider] = std::move(added);
    }

    void MoveScenery() {
        for (Scenery* piece : sceneryInOrder) {
            if (piece->Follow()) {
                piece->native.setWorldTransform(piece->pose);
                dynamics.updateSingleAabb(&piece->native);
            }
        }
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    ShapeCache shapes;
    std::unordered_map<const Collider*, std::unique_ptr<Scenery>> scenery;
    std::vector<Scenery*> sceneryInOrder; ///< The map's order differs between replays.
    // Declared after the scenery and the broadphase so that it is destroyed before them: its
    // destructor still visits the objects left in it.
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    TriggerSet triggers;
    ContactLog contacts;
    std::vector<Body*> bodies;
    std::unordered_map<const Collider*, Body*> bodyOf;
    std::vector<Ref<Collider>> waiting;
    int lastId = 0;
};

PhysicsWorld::PhysicsWorld() : m_state(std::make_unique<State>()) {
    gContactAddedCallback = SmoothSeam;
    m_state->dynamics.setForceUpdateAllAabbs(false);
    m_state->dynamics.getSolverInfo().m_restitutionVelocityThreshold = 2;
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    m_state->waiting.push_back(collider);
    m_stale = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    // The extracted entry keeps the piece alive until Bullet and sceneryInOrder have let go of it.
    // A collider that was never placed falls through to the trigger set, which ignores it.
    if (const auto entry = m_state->scenery.extract(&collider)) {
        m_state->dynamics.removeCollisionObject(&entry.mapped()->native);
        std::erase(m_state->sceneryInOrder, entry.mapped().get());
    } else if (const auto part = m_state->bodyOf.extract(&collider)) {
        part.mapped()->RemovePart(collider);
    } else {
        m_state->triggers.Remove(collider);
    }
}

void PhysicsWorld::Add(Body& body) {
    body.world = this;
    body.solid.id = ++m_state->lastId;
    body.solid.object = body.Owner().gameObject();
    m_state->bodies.push_back(&body);
    // Colliders already below it may be scenery or parts of a body further up, so they are queued
    // to find their owner again.
    PlaceAgainBelow(body);
    m_stale = true;
}

void PhysicsWorld::Remove(Body& body) {
    PlaceAgainBelow(body);
    // Its parts may have been moved to another parent since they joined it.
    for (const Body::Part& part : std::vector(body.Parts())) {
        // This takes the part out of the body's list, hence the copy. Add queues the collider,
        // which becomes scenery or joins another body at the next Sync if it is still enabled.
        Remove(*part.collider);
        Add(*part.collider);
    }
    body.Leave(m_state->dynamics);
    body.world = nullptr;
    std::erase(m_state->bodies, &body);
    m_state->triggers.Remove(body);
}

void PhysicsWorld::PlaceAgainBelow(Body& body) {
    for (Collider* collider : body.Owner().gameObject().GetComponentsInChildren<Collider>()) {
        if (!collider->isTrigger && collider->IsActiveAndEnabled()) {
            Remove(*collider);
            Add(*collider);
        }
    }
}

void PhysicsWorld::ApplyChanges() {
    for (const Ref<Collider>& collider : std::exchange(m_state->waiting, {}))
        if (collider && collider->IsActiveAndEnabled())
            Place(*collider);
    for (Body* body : m_state->bodies)
        body->Refresh(m_state->dynamics);
    m_stale = false;
}

void PhysicsWorld::Place(Collider& collider) {
    // A collider queued twice, or placed earlier, is taken out first and so stands in one place at
    // most.
    Remove(collider);
    // A screen stands where it was put, whatever it is a part of.
    const bool still = collider.isTrigger || collider.gameObject().layer == PhysicsLayer::kScreen;
    RigidBody* owner = still ? nullptr : collider.AttachedBody();
    // Triggers and parts of bodies need convex shapes; scenery may keep its triangles.
    auto shape = m_state->shapes.Make(collider.Form(), collider.transform().WorldScale(),
                                      collider.isTrigger || owner);
    if (!shape)
        return;
    if (collider.isTrigger) {
        m_state->triggers.Add(collider, std::move(shape));
    } else if (owner) {
        owner->m_body->AddPart(collider, std::move(shape));
        m_state->bodyOf[&collider] = owner->m_body.get();
    } else {
        m_state->AddScenery(collider, std::move(shape));
    }
}

const std::vector<Body*>& PhysicsWorld::Bodies() {
    Sync();
    return m_state->bodies;
}

std::optional<RaycastHit> PhysicsWorld::Cast(const RayQuery& query) {
    Sync();
    return query.Cast(m_state->broadphase);
}

void PhysicsWorld::Step(Phase phase) {
    if (phase == Phase::Physics) {
        Simulate();
        // Detection precedes both reports, so their listeners cannot change the scene between the
        // simulation and the search for crossings.
        m_state->triggers.Detect(m_state->bodies);
        m_state->contacts.Report();
        m_state->triggers.Report();
    } else if (phase == Phase::Interpolate) {
        for (Body* body : m_state->bodies)
            body->Draw(Time::FixedBlend());
    }
}

void PhysicsWorld::Simulate() {
    State& state = *m_state;
    Sync();
    state.MoveScenery();
    for (Body* body : state.bodies)
        body->BeginStep();

    const int substeps = SubstepCount();
    for (int i = 0; i < substeps; ++i) {
        for (Body* body : state.bodies) {
            if (body->IsSimulated()) {
                // Bullet clears its forces at the end of stepSimulation, so they are given anew in
                // each substep.
                body->native.applyCentralForce(ToBullet(body->force));
                body->native.applyTorque(ToBullet(body->torque));
            }
        }
        // With 0 as its limit Bullet takes one step of exactly this length and carries no
        // remainder over.
        state.dynamics.stepSimulation(Time::kFixedStep / static_cast<float>(substeps), 0);
        state.contacts.Gather(state.dispatcher);
    }

    for (Body* body : state.bodies) {
        UndoTunnelling(*body);
        body->EndStep();
    }
}

int PhysicsWorld::SubstepCount() const {
    float fastest = 0;
    for (const Body* body : m_state->bodies)
        if (body->IsSimulated())
            fastest = std::max(fastest, body->native.getLinearVelocity().length());
    // If the fastest body covers 1 m in a step, 1 / 0.4 is 2.5 and gives 3 substeps; 3 m would
    // need 8 and gets 5. At rest the 0 becomes 1, which keeps Simulate from dividing by zero.
    const float needed = std::ceil(fastest * Time::kFixedStep / kLongestSubstepMove);
    return static_cast<int>(std::clamp(needed, 1.0f, float{kMostSubsteps}));
}

/// Substeps are enough for anything as thick as a car; this catches the small and the very fast.
void PhysicsWorld::UndoTunnelling(Body& body) {
    if (!body.IsSimulated() || !body.TouchesScenery())
        return;
    const Vec3 travel = FromBullet(body.native.getCenterOfMassPosition()) - body.stepStart;
    const float distance = glm::length(travel);
    // Also keeps the division below away from zero.
    if (distance < 0.05f)
        return;
    // The path of the centre is checked against scenery alone; a hit means the centre met a
    // surface on its way through the step.
    const RayQuery path{body.stepStart, travel / distance, distance, SolidGroup::kScenery};
    const auto hit = path.Cast(m_state->broadphase);
    if (!hit)
        return;
    const btVector3 normal = ToBullet(hit->normal);
    const btVector3 velocity = body.native.getLinearVelocity();
    body.native.getWorldTransform().setOrigin(ToBullet(body.stepStart));
    // Only speed into the surface is removed: (3, -10, 0) against the normal (0, 1, 0) has a dot
    // of -10 and becomes (3, 0, 0). Speed away from it gives 0 here and stays.
    body.native.setLinearVelocity(velocity - normal * std::min(velocity.dot(normal), 0.0f));
}
