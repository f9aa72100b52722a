/*
 * Passes the component's calls on to its Body. Settings such as mass are stored there and reach
 * Bullet at the world's next Sync, while velocity, friction, damping and impulses go to Bullet's
 * body at once. Queries that depend on pose or shape go through Current, which first brings the
 * body up to date.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/backend/Body.h"
#include "platform/physics/backend/PhysicsWorld.h"

RigidBody::RigidBody() : m_body(std::make_unique<Body>(*this)) {}

RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
    Service<PhysicsWorld>().Add(*m_body);
}

void RigidBody::OnDisable() {
    Service<PhysicsWorld>().Remove(*m_body);
}

// Sync applies pending settings and parts, and following the transform picks up a teleport made
// since the last step. A disabled body has no world, so its size and centre of mass stay as last
// built.
Body& RigidBody::Current() const {
    if (m_body->world)
        m_body->world->Sync();
    m_body->FollowTransform();
    return *m_body;
}

float RigidBody::Mass() const {
    return m_body->settings().mass;
}

// Bullet takes a mass of zero for an immovable body, so the lower bound keeps a dynamic one
// movable.
void RigidBody::SetMass(float mass) {
    m_body->EditSettings().mass = std::max(mass, 0.01f);
}

bool RigidBody::IsKinematic() const {
    return m_body->settings().kinematic;
}

void RigidBody::SetKinematic(bool kinematic) {
    m_body->EditSettings().kinematic = kinematic;
}

void RigidBody::SetDetectCollisions(bool detect) {
    m_body->EditSettings().detectsCollisions = detect;
}

void RigidBody::SetGliding(bool gliding) {
    // EditSettings marks the body stale even when the value stays the same, and a refresh takes it
    // out of the world and back in. The test makes repeated calls cheap.
    if (gliding != m_body->settings().gliding)
        m_body->EditSettings().gliding = gliding;
}

void RigidBody::RestUntilHit() {
    m_body->EditSettings().resting = true;
    m_body->native.setLinearVelocity({0, 0, 0});
    m_body->native.setAngularVelocity({0, 0, 0});
}

void RigidBody::SetFriction(float friction) {
    m_body->native.setFriction(friction);
}

void RigidBody::SetDamping(float linear, float angular) {
    m_body->native.setDamping(linear, angular);
}

void RigidBody::SetCenterOfMass(Vec3 local) {
    m_body->EditSettings().centerOfMass = local;
}

Vec3 RigidBody::Position() const {
    return Current().pose().position;
}

Quat RigidBody::Rotation() const {
    return Current().pose().rotation;
}

Vec3 RigidBody::WorldCenterOfMass() const {
    return FromBullet(Current().native.getCenterOfMassPosition());
}

Vec3 RigidBody::Size() const {
    return Current().Size();
}

Vec3 RigidBody::Velocity() const {
    return FromBullet(m_body->native.getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    m_body->native.setLinearVelocity(ToBullet(velocity));
    // Setting a velocity does not wake a sleeping body in Bullet, which would then stay where it
    // is.
    m_body->native.activate();
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(m_body->native.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    m_body->native.setAngularVelocity(ToBullet(velocity));
    m_body->native.activate();
}

// Adds the spin's share to the velocity of the centre of mass: a spin of 2 about Y adds (0, 0, -2)
// at a point 1 m along X from the centre.
Vec3 RigidBody::VelocityAt(Vec3 point) const {
    return Velocity() + glm::cross(AngularVelocity(), point - WorldCenterOfMass());
}

float RigidBody::MassAt(Vec3 point, Vec3 direction) const {
    const float inverse =
        Current().native.computeImpulseDenominator(ToBullet(point), ToBullet(direction));
    // Bullet gives the inverse of the mass, so 0.002 means 500 kg. A kinematic body gives zero,
    // and its set mass is returned instead.
    return inverse > 0 ? 1 / inverse : Mass();
}

// The sum is cleared at the end of each step, so a lasting push must be added again for every
// step.
void RigidBody::AddForce(Vec3 force) {
    m_body->force += force;
    m_body->native.activate();
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point) {
    m_body->torque += glm::cross(point - WorldCenterOfMass(), force);
    AddForce(force);
}

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 point) {
    // Bullet expects the point relative to the centre of mass, not in world space.
    const Vec3 arm = point - WorldCenterOfMass();
    m_body->native.applyImpulse(ToBullet(impulse), ToBullet(arm));
    m_body->native.activate();
}

std::optional<Vec3> RigidBody::WallNormal() const {
    return m_body->wallNormal;
}

bool RigidBody::IsTouchingScenery() const {
    return m_body->touchedScenery;
}
