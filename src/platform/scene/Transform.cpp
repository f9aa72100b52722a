/*
 * Caches each object's world matrix and rebuilds it only when read. Setters store local values and
 * mark the object and its descendants stale; the next world-space read ends in Refresh, which
 * brings the ancestors up to date first. World-space setters convert into the parent's space and
 * then use the local ones.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

#include <cmath>

void Transform::SetLocalPosition(Vec3 position) {
    m_position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    m_rotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    m_scale = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    // Called only for its side effect: a stale transform refreshes `m_worldRotation` along with
    // the matrix.
    WorldMatrix();
    return m_worldRotation;
}

Vec3 Transform::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * m_scale : m_scale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation only while that is of unit length.
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Rotate(Vec3 localAxis, float degrees) {
    // Multiplying on the right makes the axis a local one; normalizing keeps rounding errors from
    // piling up over many turns.
    SetLocalRotation(glm::normalize(m_rotation * glm::angleAxis(glm::radians(degrees), localAxis)));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 axes(WorldMatrix());
    // Scaled to nothing it has only one point, and dividing would leave NaN in a child for good.
    if (!std::isnormal(glm::determinant(axes)))
        return Vec3(0);
    return glm::inverse(axes) * (world - Position());
}

const Transform* Transform::Parent() const {
    const GameObject* parent = gameObject().Parent();
    return parent ? &parent->transform() : nullptr;
}

void Transform::Invalidate() {
    // A stale object has only stale descendants, so the walk can stop here.
    if (std::exchange(m_stale, true))
        return;
    for (const auto& child : gameObject().Children())
        child->transform().Invalidate();
}

void Transform::Refresh() const {
    m_world = glm::mat4_cast(m_rotation);
    for (int axis = 0; axis < 3; ++axis)
        m_world[axis] *= m_scale[axis];
    m_world[3] = Vec4(m_position, 1);
    m_worldRotation = m_rotation;
    if (const Transform* parent = Parent()) {
        m_world = parent->WorldMatrix() * m_world;
        // Read directly, since the WorldMatrix call above has just refreshed the parent.
        m_worldRotation = parent->m_worldRotation * m_rotation;
    }
    m_stale = false;
    ++m_revision;
}
