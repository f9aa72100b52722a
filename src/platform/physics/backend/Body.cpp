/*
 * Keeps one Bullet body in agreement with a RigidBody's settings, colliders and transform. Changes
 * only mark it stale, and Refresh then rebuilds the shape and puts the body back into the world.
 * Around a step, BeginStep takes over outside writes to the transform, EndStep reads the result
 * back and Draw blends the last two poses. The transform's revision number tells the body's own
 * writes from those of others.
 */
#include "platform/physics/backend/Body.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/backend/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

Body::Body(RigidBody& owner) : native(1, nullptr, nullptr, {1, 1, 1}), m_owner(owner) {
    solid.body = this;
    native.setUserPointer(&solid);
    native.setFriction(0.6f);
    native.setRestitution(0.15f);
    native.setDamping(0.05f, 0.3f);
}

Body::Settings& Body::EditSettings() {
    MarkStale();
    return m_settings;
}

// A body outside any world just keeps the flag until a Refresh after it has joined one.
void Body::MarkStale() {
    m_stale = true;
    if (world)
        world->NoteStaleBody();
}

void Body::AddPart(Collider& collider, std::shared_ptr<btCollisionShape> shape) {
    const Transform& own = m_owner.transform();
    const Transform& part = collider.transform();
    // Parts are stored relative to the body's origin: a body at x = 10 and a part at x = 12, both
    // unrotated, give 2. This is measured once, so a part that moves later must be added again.
    const btTransform local =
        ToBullet(own.Position(), own.Rotation())
            .inverseTimes(ToBullet(part.TransformPoint(collider.center), part.Rotation()));
    m_parts.push_back({collider, std::move(shape), local});
    MarkStale();
}

void Body::RemovePart(const Collider& collider) {
    std::erase_if(m_parts, [&](const Part& part) { return part.collider == &collider; });
    MarkStale();
}

void Body::Refresh(btDynamicsWorld& dynamics) {
    if (!m_stale)
        return;
    // Bullet's body must be out of the world while its shape, mass and filter change. Leave sets
    // the stale flag, so the flag can be cleared only afterwards.
    Leave(dynamics);
    m_stale = false;
    FollowTransform();
    BuildShape();
    // FollowTransform may have returned early or used the old centre of mass, so the body is
    // placed again for the one just built.
    PlaceNative();

    const bool kinematic = m_settings.kinematic;
    btVector3 inertia(0, 0, 0);
    if (!kinematic)
        m_shape->calculateLocalInertia(m_settings.mass, inertia);
    native.setMassProps(kinematic ? 0 : m_settings.mass, inertia);
    native.updateInertiaTensor();
    native.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    // The forced call is needed because Bullet's plain setter does not leave DISABLE_DEACTIVATION,
    // and a body that stops being kinematic could then never fall asleep.
    native.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    native.setDeactivationTime(0);
    if (kinematic) {
        native.setLinearVelocity({0, 0, 0});
        native.setAngularVelocity({0, 0, 0});
        if (!m_settings.detectsCollisions)
            return;
    }

    const auto [group, mask] = GroupAndMask();
    dynamics.addRigidBody(&native, group, mask);
    const bool weightless = m_settings.gliding || m_settings.resting;
    // Adding a body gives it the world's gravity, so its own must be set afterwards.
    native.setGravity(ToBullet(weightless ? Vec3(0) : Physics::kGravity));
}

// Marks the body stale even if it was not in the world, so the next Refresh does a full rebuild.
void Body::Leave(btDynamicsWorld& dynamics) {
    if (native.isInWorld())
        dynamics.removeRigidBody(&native);
    m_stale = true;
}

void Body::BuildShape() {
    m_shape = std::make_unique<btCompoundShape>(false);
    // The old compound is already gone at this point, so the shapes it pointed at may now be
    // released.
    m_builtParts = m_parts;
    btVector3 min(0, 0, 0), max(0, 0, 0);
    for (const Part& part : m_parts)
        m_shape->addChildShape(part.local, part.shape.get());
    if (!m_parts.empty())
        m_shape->getAabb(btTransform::getIdentity(), min, max);

    m_size = FromBullet(max - min);
    // A shape from y = 0 to y = 2 with no set centre gets 1, and each child then moves down by 1
    // so that Bullet's origin lies at the centre of mass.
    m_centerOfMass = m_settings.centerOfMass.value_or(FromBullet((min + max) / 2));
    const btTransform toCenter = ToBullet(-m_centerOfMass, {1, 0, 0, 0});
    for (int i = 0; i < m_shape->getNumChildShapes(); ++i)
        m_shape->updateChildTransform(i, toCenter * m_parts[i].local);
    native.setCollisionShape(m_shape.get());
}

// Returns the body's own group and the groups it meets. Bullet's filter wants both sides to agree,
// so the masks must mirror each other: resting lists gliding and gliding lists resting. The order
// of the tests matters, as a kinematic body counts as scenery even when it also rests or glides.
std::pair<int, int> Body::GroupAndMask() const {
    using namespace SolidGroup;
    if (!m_settings.detectsCollisions || m_parts.empty())
        return {0, 0};
    if (m_settings.kinematic)
        return {kScenery, kMoving | kDebris};
    if (m_settings.resting)
        return {kResting, kMoving | kGliding};
    if (m_settings.gliding)
        return {kGliding, kMoving | kResting};
    if (m_owner.gameObject().layer == PhysicsLayer::kDebris)
        return {kDebris, kScenery};
    return {kMoving, kMoving | kResting | kGliding | kScenery};
}

bool Body::TouchesScenery() const {
    const btBroadphaseProxy* proxy = native.getBroadphaseHandle();
    return proxy && (proxy->m_collisionFilterMask & SolidGroup::kScenery);
}

// The revision starts out empty, so the first call always takes over the transform.
void Body::FollowTransform() {
    const Transform& transform = m_owner.transform();
    if (m_revision == transform.Revision())
        return;
    m_revision = transform.Revision();
    // Making both poses equal keeps Draw from sweeping the object across a teleport.
    m_previous = m_pose = {transform.Position(), transform.Rotation()};
    m_moving = false;
    PlaceNative();
    native.activate();
}

void Body::PlaceNative() {
    // For a kinematic body Bullet keeps the old pose too, and takes its velocity from the two.
    native.setCenterOfMassTransform(
        ToBullet(m_pose.position + m_pose.rotation * m_centerOfMass, m_pose.rotation));
}

void Body::BeginStep() {
    // Comes before stepStart is read, so that a teleport is not taken for movement during the
    // step.
    FollowTransform();
    stepStart = FromBullet(native.getCenterOfMassPosition());
    wallNormal.reset();
    touchedScenery = false;
}

void Body::EndStep() {
    force = torque = Vec3(0);
    // A body that has just fallen asleep passes once more, which makes both poses equal and lets
    // the drawn transform settle on the final one.
    if (!IsSimulated() && !m_moving)
        return;
    m_moving = IsSimulated();
    m_previous = m_pose;
    m_pose.rotation = FromBullet(native.getOrientation());
    m_pose.position =
        FromBullet(native.getCenterOfMassPosition()) - m_pose.rotation * m_centerOfMass;
    Write(m_pose);
}

void Body::Draw(float blend) {
    FollowTransform();
    // With x going from 1 to 2, a blend of 0.25 draws 1.25. Bodies that are not moving keep their
    // transform untouched.
    if (m_moving)
        Write({glm::mix(m_previous.position, m_pose.position, blend),
               glm::slerp(m_previous.rotation, m_pose.rotation, blend)});
}

void Body::Write(const Pose& pose) {
    Transform& transform = m_owner.transform();
    transform.SetPose(pose.position, pose.rotation);
    // Without this, the next FollowTransform would take the body's own write for a teleport and
    // wake it.
    m_revision = transform.Revision();
}
