/*
 * Finds the nearest solid along a ray. Cast turns down rays that are too short, then lets the
 * broadphase walk its boxes and call process for those the ray crosses. That filters by group,
 * layer and speed, tests a box directly and other shapes through Bullet, and passes hits to Offer,
 * which keeps the closest. Distances are measured along the query's direction, which must have
 * length one for them to be metres.
 */
#include "platform/physics/backend/RayQuery.h"

#include "platform/physics/backend/BulletMath.h"
#include "platform/physics/backend/Solid.h"
#include "platform/scene/GameObject.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <btBulletCollisionCommon.h>

namespace {

// The cap keeps the end point finite even for an endless ray.
constexpr float kLongestRay = 4000;

/// Visits the solids whose boxes the ray crosses, and keeps the nearest hit.
class NearestHit : public btBroadphaseRayCallback {
public:
    explicit NearestHit(const RayQuery& query)
        : m_query(query), m_length(std::min(query.length, kLongestRay)),
          m_from(ToBullet(query.origin)),
          m_to(ToBullet(query.origin + query.direction * m_length)) {
        for (int axis = 0; axis < 3; ++axis) {
            const float step = query.direction[axis];
            // An axis the ray does not move along gets a huge inverse in place of a division by
            // zero. The signs tell the broadphase which face of a box comes first.
            m_rayDirectionInverse[axis] = step == 0 ? BT_LARGE_FLOAT : 1 / step;
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = m_length;
    }

    std::optional<RaycastHit> Run(btBroadphaseInterface& broadphase) {
        broadphase.rayTest(m_from, m_to, *this);
        return m_hit;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!(proxy->m_collisionFilterGroup & m_query.groups))
            return true;
        auto& object = *static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!(PhysicsLayer::Mask(Solid::Of(object).object->layer) & m_query.layers))
            return true;
        if (m_query.slowerThan < Physics::kNoLimit &&
            (proxy->m_collisionFilterGroup & SolidGroup::kMoving) && !IsSlow(object))
            return true;
        if (object.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)
            TestBox(object);
        else
            TestShape(object);
        // Boxes do not come sorted by distance, so the walk goes on after a hit.
        return true;
    }

private:
    bool IsSlow(const btCollisionObject& object) const {
        const btRigidBody* body = btRigidBody::upcast(&object);
        return !body || (body->getLinearVelocity().length() < m_query.slowerThan &&
                         body->getAngularVelocity().length() < m_query.slowerThan);
    }

    /// Bullet's iterative test is off by centimetres on a large box, which a wheel would feel.
    void TestBox(const btCollisionObject& object) {
        const btTransform& pose = object.getWorldTransform();
        const btVector3 half =
            static_cast<const btBoxShape*>(object.getCollisionShape())->getHalfExtentsWithMargin();
        const btVector3 start = pose.invXform(m_from);
        // A vector times the basis is turned by its inverse, from world to box space; a direction
        // needs no shift by the origin.
        const btVector3 direction = ToBullet(m_query.direction) * pose.getBasis();

        // The ray is inside the box between its last entry past a pair of faces and its first
        // exit. From x = -5 towards +x with a half width of 1, it enters at 4 and leaves at 6, and
        // the normal points to -x.
        float enter = -BT_LARGE_FLOAT, leave = m_length;
        btVector3 normal(0, 0, 0);
        for (int axis = 0; axis < 3; ++axis) {
            // Parallel to these faces, the ray either misses outright or is between them all
            // along.
            if (std::abs(direction[axis]) < 1e-8f) {
                if (std::abs(start[axis]) > half[axis])
                    return;
                continue;
            }
            const float side = std::copysign(1.0f, direction[axis]);
            const float near = (-side * half[axis] - start[axis]) / direction[axis];
            leave = std::min(leave, (side * half[axis] - start[axis]) / direction[axis]);
            if (near > enter) {
                enter = near;
                normal = pose.getBasis().getColumn(axis) * -side;
            }
        }
        // A negative entry means a start inside the box, or a box behind, and neither is a hit.
        if (enter >= 0 && enter <= leave)
            Offer(object, enter, normal);
    }

    void TestShape(btCollisionObject& object) {
        btCollisionWorld::ClosestRayResultCallback result(m_from, m_to);
        const btQuaternion& unturned = btQuaternion::getIdentity();
        btCollisionWorld::rayTestSingle(btTransform(unturned, m_from), btTransform(unturned, m_to),
                                        &object, object.getCollisionShape(),
                                        object.getWorldTransform(), result);
        if (result.hasHit())
            Offer(object, result.m_closestHitFraction * m_length, result.m_hitNormalWorld);
    }

    void Offer(const btCollisionObject& object, float distance, const btVector3& normal) {
        if (m_hit && m_hit->distance <= distance)
            return;
        m_hit = RaycastHit{.gameObject = Solid::Of(object).object.Get(),
                           .point = m_query.origin + m_query.direction * distance,
                           .normal = NormalizeOr(FromBullet(normal), -m_query.direction),
                           .distance = distance};
    }

    const RayQuery& m_query;
    float m_length;
    btVector3 m_from;
    btVector3 m_to;
    std::optional<RaycastHit> m_hit;
};

} // namespace

std::optional<RaycastHit> RayQuery::Cast(btBroadphaseInterface& broadphase) const {
    // Written this way round, it also turns down a length that is not a number.
    if (!(length > 1e-4f))
        return std::nullopt;
    return NearestHit(*this).Run(broadphase);
}
