#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// Where an object is. Plain names are in world space; `Local` ones are relative to the parent.
class Transform : public Component {
public:
    Vec3 LocalPosition() const { return m_position; }
    Quat LocalRotation() const { return m_rotation; }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    /// Exact unless a turned child sits under an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
    /// Turns about one of its own axes.
    void Rotate(Vec3 localAxis, float degrees);

    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    const Mat4& WorldMatrix() const {
        if (m_stale)
            Refresh();
        return m_world;
    }

    /// Changes whenever this object or one of its ancestors has moved.
    unsigned Revision() const {
        WorldMatrix();
        return m_revision;
    }

private:
    friend class GameObject;

    const Transform* Parent() const;
    void Invalidate();
    void Refresh() const;

    Vec3 m_position{0};
    Quat m_rotation{1, 0, 0, 0};
    Vec3 m_scale{1};
    mutable Mat4 m_world{1};
    mutable Quat m_worldRotation{1, 0, 0, 0};
    mutable unsigned m_revision = 0;
    mutable bool m_stale = true; ///< When set, it is set on every descendant too.
};
