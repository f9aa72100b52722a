/*
 * Plays a camera shot by the time since the object was switched on, placing the view at once and
 * again in each LateUpdate. A shot that follows the car is laid out from the car's transform and
 * then moved in front of scenery that blocks the sight.
 */
#include "city/cutscenes/ShotCamera.h"

#include "city/Player.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/timeline/VirtualCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace {

constexpr float kFocusHeight = 1.2f;
constexpr float kWallMargin = 0.4f;

// Casts from 1.2 above the car's position toward the eye. With the eye 5 away and a wall at 3, the
// eye ends up 2.6 from that point.
void KeepInSight(Transform& eye, const Transform& car) {
    const Vec3 focus = car.Position() + kUp * kFocusHeight;
    const Vec3 offset = eye.Position() - focus;
    const Vec3 direction = NormalizeOr(offset, kUp);
    if (const auto wall = Physics::RaycastScenery(focus, direction, glm::length(offset)))
        eye.SetPosition(wall->point - direction * kWallMargin);
}

} // namespace

void ShotCamera::OnEnable() {
    m_time = 0;
    Place();
}

void ShotCamera::LateUpdate() {
    m_time += Time::Delta();
    Place();
}

void ShotCamera::Place() {
    auto& view = gameObject().Get<VirtualCamera>();
    if (!followsCar) {
        shot.Apply(view, m_time, nullptr, nullptr);
    } else if (const auto vehicle = Player::Vehicle()) {
        const Transform& car = vehicle->transform();
        shot.Apply(view, m_time, &car, &car);
        KeepInSight(transform(), car);
    }
}
